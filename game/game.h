// The game: the window's five variables and one handler per event of its controls.
//
// The case of names, here and in the rest of the program: the names the game's design gives keep
// their mixed case, that is the handler entry points (Picture1_Click, Form1_Load: the control, an
// underscore, the event), the controls (Picture1, Text3), the window-level variables
// (SelectedTile, MissCount, TimeText), the helpers (FormatTime, NumberText, NumberFromText,
// PuzzleCatalogue) and the puzzle's grids (AnswerDigits). Every other name is written as the code
// around it: types, enumerators and constants in PascalCase (ControlLayout, Event::Click,
// CellCount, SelectionBox); functions, variables, parameters and public members in lowerCamelCase
// (boardCell, tileRowIndex); private members the same with a trailing underscore (effects_);
// namespaces in lower case and macros in UPPER_SNAKE_CASE.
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
    std::int16_t SelectedTile = 0;
    // Misses since the puzzle was last set.
    std::int16_t MissCount = 0;
    // Empty board cells found by the last board click.
    std::int16_t EmptyCount = 0;
    // Whole seconds since the puzzle was set; -1 after start-up.
    std::int16_t ElapsedSeconds = 0;
    // The last text built by FormatTime, shown again by board clicks.
    std::string TimeText;
};

// The handlers, named after the control and the event (see events.h for which
// event of which control runs each). The handlers of a control array take the
// index of the member the event happened on.

// Start-up, once the controls exist with their layout values.
void Form1_Load(Game& game);
// One second of the clock.
void Timer1_Timer(Game& game);
// The set button: set the puzzle whose number the puzzle-number box holds.
void Command1_Click(Game& game);
// A press of any mouse button on a tile or on the selection box; tileRowIndex is
// a tile 0 to 3 or SelectionBoxIndex.
void Picture2_MouseDown(Game& game, int tileRowIndex);
// A click on a tile or on the selection box: choose the tile last pressed.
void Picture2_Click(Game& game, int tileRowIndex);
// A click on board cell `cell`, 0 to 15.
void Picture1_Click(Game& game, int cell);
// The answer button: show or hide the answer.
void Command2_Click(Game& game);
// The up and down buttons: step the puzzle number.
void Command3_Click(Game& game);
void Command4_Click(Game& game);

} // namespace game
