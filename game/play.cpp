// Choosing a piece and placing it: the handlers of the tile row and the board cells.
#include "game/clock.h"
#include "game/game.h"
#include "game/messages.h"
#include "game/numbers.h"
#include "game/rules.h"

namespace game {

void onTilePress(Game& game, int tileRowIndex) {
    game.selectedTile = static_cast<std::int16_t>(tileRowIndex);
}

// The tile copied is the one last pressed, not the one clicked: a press always
// comes first, so the two agree.
void onTileClick(Game& game, int /*tileRowIndex*/) {
    Operations& ui = game.ui;
    ui.setBackColor(SelectionBox, ui.backColor(tileRowBox(game.selectedTile)));
    ui.setPicture(SelectionBox, ui.picture(tileRowBox(game.selectedTile)));
}

namespace {

// Every set-up paints all sixteen cells, each a tile's colour or EmptyGrey, so a
// cell still in the layout's default colour means no puzzle was ever loaded.
bool noPuzzleLoaded(const Game& game, int cell) {
    return game.ui.backColor(boardCell(cell)) == DefaultColour;
}

void placeOrMiss(Game& game, int cell) {
    Operations& ui = game.ui;
    const Colour chosen = ui.backColor(SelectionBox);
    const bool isAnswer = ui.backColor(answerCell(cell)) == chosen;
    const bool isEmpty = ui.backColor(boardCell(cell)) == EmptyGrey;
    if (isAnswer && isEmpty) {
        ui.setBackColor(boardCell(cell), chosen);
        ui.setPicture(boardCell(cell), ui.picture(SelectionBox));
    } else {
        ui.beep();
        ++game.missCount;
        ui.setText(MissCountBox, integerText(game.missCount));
    }
    if (game.missCount >= MissLimit) {
        ui.setCaption(MessageLine, FailureMessage);
        ui.setInterval(Clock, 0);
        ui.setText(TimeBox, "");
    }
}

std::int16_t countEmptyCells(const Game& game) {
    std::int16_t count = 0;
    for (int i = 0; i < CellCount; ++i) {
        if (game.ui.backColor(boardCell(i)) == EmptyGrey) {
            ++count;
        }
    }
    return count;
}

} // namespace

void onBoardCellClick(Game& game, int cell) {
    if (noPuzzleLoaded(game, cell)) {
        return;
    }
    Operations& ui = game.ui;
    ui.setText(MissCountBox, integerText(game.missCount));
    ui.setText(TimeBox, game.timeText);
    if (game.missCount < MissLimit) {
        placeOrMiss(game, cell);
    }
    game.emptyCount = countEmptyCells(game);
    if (game.emptyCount != 0) {
        return;
    }
    game.timeText = formatTime(game.elapsedSeconds);
    ui.setCaption(MessageLine, successMessage(game.timeText));
    ui.setInterval(Clock, 0);
    ui.setText(TimeBox, "");
    ui.beep();
}

} // namespace game
