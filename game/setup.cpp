// Setting a puzzle: the set button's Click handler.
#include "game/catalogue.h"
#include "game/clock.h"
#include "game/game.h"
#include "game/messages.h"
#include "game/numbers.h"
#include "game/rules.h"

namespace game {

namespace {

// Digit d names the piece of tile d - 1.
PictureBoxId tileOf(std::int16_t digit) {
    return tile(digit - 1);
}

void copyPiece(Operations& ui, PictureBoxId from, PictureBoxId to) {
    ui.setBackColor(to, ui.backColor(from));
    ui.setPicture(to, ui.picture(from));
}

} // namespace

void onSetButtonClick(Game& game) {
    Operations& ui = game.ui;
    game.missCount = 0;
    ui.setText(MissCountBox, integerText(game.missCount));
    ui.setCaption(MessageLine, MissLimitReminder);
    game.elapsedSeconds = 0;
    ui.setInterval(Clock, ClockInterval);
    game.timeText = formatTime(game.elapsedSeconds);
    ui.setText(TimeBox, game.timeText);

    // A number without a puzzle, or a text that is no number, leaves the board as
    // it is; the clock runs all the same.
    const auto number = numberFromText(ui.text(PuzzleNumberBox));
    const auto puzzle = number ? puzzleCatalogue(*number) : std::nullopt;
    if (!puzzle) {
        return;
    }
    for (int i = 0; i < CellCount; ++i) {
        ui.setVisible(answerCell(i), false);
    }
    for (int i = 0; i < CellCount; ++i) {
        copyPiece(ui, tileOf(puzzle->answerDigits.at(i)), answerCell(i));
    }
    for (int i = 0; i < CellCount; ++i) {
        const std::int16_t given = puzzle->givenDigits.at(i);
        if (given != 0) {
            copyPiece(ui, tileOf(given), boardCell(i));
        } else {
            ui.setBackColor(boardCell(i), EmptyGrey);
            ui.setPicture(boardCell(i), ui.picture(EmptyPicture));
        }
    }
}

} // namespace game
