// The game: the window's five variables and one handler per event of its controls.
#pragma once

#include "game/operations.h"

#include <cstdint>
#include <string>

namespace game {

// The game as the handlers see it: the controls, reached through the operations,
// and the five window-level variables. There is no other state; whether a game
// runs, is lost or won is read off the clock, the miss count and the board.
struct Game {
    explicit Game(Operations& operations) : ui(operations) {}

    Operations& ui;

    // The tile-row member last pressed: a tile 0 to 3, or SelectionBoxIndex.
    std::int16_t selectedTile = 0;
    // Misses since the puzzle was last set.
    std::int16_t missCount = 0;
    // Empty board cells found by the last board click.
    std::int16_t emptyCount = 0;
    // Whole seconds since the puzzle was set; -1 after start-up.
    std::int16_t elapsedSeconds = 0;
    // The last text built by formatTime, shown again by board clicks.
    std::string timeText;
};

// The handlers, one per event of a control (events.cpp binds each to its event).
// The handlers of a control array take the index of the member the event
// happened on.

// Start-up, once the controls exist with their layout values.
void onStart(Game& game);
// One second of the clock.
void onClockTick(Game& game);
// The set button: set the puzzle whose number the puzzle-number box holds.
void onSetButtonClick(Game& game);
// A press of any mouse button on a tile or on the selection box; tileRowIndex is
// a tile 0 to 3 or SelectionBoxIndex.
void onTilePress(Game& game, int tileRowIndex);
// A click on a tile or on the selection box: choose the tile last pressed.
void onTileClick(Game& game, int tileRowIndex);
// A click on board cell `cell`, 0 to 15.
void onBoardCellClick(Game& game, int cell);
// The answer button: show or hide the answer.
void onAnswerButtonClick(Game& game);
// The up and down buttons: step the puzzle number.
void onUpButtonClick(Game& game);
void onDownButtonClick(Game& game);

} // namespace game
