// The game: the window's variables and one handler per event of its controls.
#pragma once

#include "game/operations.h"

#include <cstdint>
#include <string>

namespace game {

// Form1 as the handlers see it: the controls, reached through the operations,
// and the five window-level variables. There is no other state; whether a game
// runs, is lost or won is read off the timer, the miss count and the board.
struct Form {
    explicit Form(Operations& operations) : ui(operations) {}

    Operations& ui;

    // The Picture2 member last pressed: a tile 0 to 3, or 9 for the selection box.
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

// Start-up, once the controls exist with their layout values.
void Form1_Load(Form& form);
// One second of the clock.
void Timer1_Timer(Form& form);
// "問題セット": set the puzzle whose number Text1 holds.
void Command1_Click(Form& form);
// A press of any mouse button on a tile or on the selection box.
void Picture2_MouseDown(Form& form, int Index);
// A click on a tile or on the selection box: choose the tile last pressed.
void Picture2_Click(Form& form, int Index);
// A click on board cell Index.
void Picture1_Click(Form& form, int Index);
// "解答を見る": show or hide the answer.
void Command2_Click(Form& form);
// "▲" and "▼": step the puzzle number.
void Command3_Click(Form& form);
void Command4_Click(Form& form);

} // namespace game
