// Noting set-ups in the history.
#include "tests/support/game/history.h"

#include "game/catalogue.h"
#include "game/numbers.h"

#include <string_view>

namespace game::support {

namespace {

// Whether set-up will find a puzzle for the text in the puzzle-number box.
// Reading the text is the number reader's job, tested on its own; SetPuzzle
// actions skip it.
bool namesAPuzzle(std::string_view text) {
    const auto number = numberFromText(text);
    return number && puzzleCatalogue(*number).has_value();
}

void noteOne(History& history, bool loadsAPuzzle) {
    history.setUp = true;
    history.puzzleLoaded = history.puzzleLoaded || loadsAPuzzle;
}

} // namespace

void noteSetUp(const Action& action, const Operations& ui, History& history) {
    if (const auto* set = std::get_if<SetPuzzle>(&action)) {
        noteOne(history, set->number >= 1 && set->number <= PuzzleCount);
    } else if (const auto* click = std::get_if<ClickButton>(&action);
               click && click->button == SetButton) {
        noteOne(history, namesAPuzzle(ui.text(PuzzleNumberBox)));
    }
}

} // namespace game::support
