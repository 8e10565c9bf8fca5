// Setting a puzzle: the Click handler of Command1 ("問題セット").
#include "game/catalogue.h"
#include "game/clock.h"
#include "game/game.h"
#include "game/messages.h"
#include "game/numbers.h"

namespace game {

namespace {

ControlId tileOf(std::int16_t digit) {
    return Picture2(digit - 1);
}

void copyPiece(Operations& ui, ControlId from, ControlId to) {
    ui.setBackColor(to, ui.backColor(from));
    ui.setPicture(to, ui.picture(from));
}

} // namespace

void Command1_Click(Form& form) {
    Operations& ui = form.ui;
    form.MissCount = 0;
    ui.setText(Text2, IntegerText(form.MissCount));
    ui.setCaption(Label3, MissLimitReminder);
    form.ElapsedSeconds = 0;
    ui.setInterval(Timer1, ClockInterval);
    form.TimeText = FormatTime(form.ElapsedSeconds);
    ui.setText(Text3, form.TimeText);

    // A number without a puzzle, or a text that is no number, leaves the board as
    // it is; the clock runs all the same.
    const auto number = NumberFromText(ui.text(Text1));
    const auto puzzle = number ? PuzzleCatalogue(*number) : std::nullopt;
    if (!puzzle) {
        return;
    }
    for (int i = 0; i < CellCount; ++i) {
        ui.setVisible(Picture3(i), false);
    }
    for (int i = 0; i < CellCount; ++i) {
        copyPiece(ui, tileOf(puzzle->AnswerDigits.at(i)), Picture3(i));
    }
    for (int i = 0; i < CellCount; ++i) {
        const std::int16_t given = puzzle->GivenDigits.at(i);
        if (given != 0) {
            copyPiece(ui, tileOf(given), Picture1(i));
        } else {
            ui.setBackColor(Picture1(i), EmptyGrey);
            ui.setPicture(Picture1(i), ui.picture(Picture5));
        }
    }
}

} // namespace game
