// The answer view and the puzzle-number stepper: the Click handlers of the answer, up and down
// buttons.
#include "game/game.h"
#include "game/numbers.h"
#include "game/rules.h"

namespace game {

namespace {

// A text that is no number counts as 0, so either arrow then writes "1".
double puzzleNumber(const Game& game) {
    return numberFromText(game.ui.text(PuzzleNumberBox)).value_or(0.0);
}

} // namespace

void onAnswerButtonClick(Game& game) {
    const bool show = !game.ui.state().answerShown();
    for (int i = 0; i < CellCount; ++i) {
        game.ui.setVisible(answerCell(i), show);
    }
}

void onUpButtonClick(Game& game) {
    const double n = puzzleNumber(game);
    game.ui.setText(PuzzleNumberBox, n >= HighestPuzzleNumber ? integerText(HighestPuzzleNumber)
                                                              : decimalText(n + 1));
}

void onDownButtonClick(Game& game) {
    const double n = puzzleNumber(game);
    game.ui.setText(PuzzleNumberBox,
                    n <= LowestPuzzleNumber ? integerText(LowestPuzzleNumber) : decimalText(n - 1));
}

} // namespace game
