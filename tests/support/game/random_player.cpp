// The random player: a plan of actions per game, drawn by mood.
#include "tests/support/game/random_player.h"

#include "game/catalogue.h"
#include "tests/support/game/board_reading.h"

#include <array>
#include <string>
#include <utility>

namespace game::support {

namespace {

using namespace std::string_view_literals;

// What a player may type into the number box: puzzle numbers written oddly,
// numbers of no puzzle, and texts that read as no number at all.
constexpr auto TypeableTexts = std::to_array<std::string_view>(
    {// Puzzle numbers.
     "１", "１０", "　３　", " 7 ", "+4", "＋５", "2.0", "０８", "9.",
     // Numbers of no puzzle.
     "0", "11", "100", "2.5", "２．５", "-3", "－１", "12345678901234567890", "+.5", "１０１",
     // No number.
     "", "abc", "一", "1 2", "3a", "--1", "1e1", "　", "．", "+", "\xEF\xBC\xAA",
     "\xF0\x9F\x98\x80"});

// Texts no keyboard types into a one-line box: malformed UTF-8, and control characters.
constexpr auto BytesOnlyTexts = std::to_array<std::string_view>(
    {"6\t", "\xFF", "\xE3\x81", "1\x80", "\xEF\xBC", "\xEF\xBC\x91\xEF", "\xC0\xB1", "\xED\xA0\x80",
     "1\0002"sv}); // a NUL inside

// What a random run of keys gives, a character at a time.
constexpr auto KeyboardCharacters = std::to_array<std::string_view>(
    {"0", "1", "5", "9", "１", "７", ".", "．", "+", "-", "－", " ", "　", "e", "x", "鳥", "ー"});

constexpr std::array<int, 3> NoPuzzleNumbers{0, 11, 12};

} // namespace

void RandomPlayer::openWindow() {
    planned_.clear();
    fiddlesBeforeSetUp_ = dice_.below(12);
    inGame_ = false;
}

Action RandomPlayer::next(const Operations& ui) {
    if (planned_.empty()) {
        plan(ui);
    }
    Action action = std::move(planned_.front());
    planned_.pop_front();
    return action;
}

void RandomPlayer::plan(const Operations& ui) {
    if (!inGame_) {
        if (fiddlesBeforeSetUp_ > 0) {
            --fiddlesBeforeSetUp_;
            fiddle();
            return;
        }
        planSetUp();
        return;
    }
    ++eventsInGame_;
    const bool over = ui.interval(Clock) == 0;
    if (over && afterGame_ < 0) {
        afterGame_ = dice_.below(6);
    }
    if (afterGame_ == 0 || eventsInGame_ > gameLength_) {
        planSetUp();
        return;
    }
    if (afterGame_ > 0) {
        --afterGame_;
        afterGameEvent();
        return;
    }
    switch (mood_) {
    case Mood::Careful:
    case Mood::Marathon:
        careful(ui);
        return;
    case Mood::Careless:
        careless();
        return;
    case Mood::Tinkerer:
        tinker();
        return;
    }
}

int RandomPlayer::anyTile() {
    return dice_.percent(5) ? SelectionBoxIndex : dice_.below(TileCount);
}

TypeText RandomPlayer::oddText() {
    if (dice_.percent(25)) {
        std::string text;
        for (int n = dice_.below(8); n > 0; --n) {
            if (typing_ == Typing::AnyBytes) {
                text += static_cast<char>(dice_.below(256));
            } else {
                text += dice_.among(KeyboardCharacters);
            }
        }
        return {text};
    }
    const auto typeable = static_cast<int>(TypeableTexts.size());
    const int choices =
        typeable + (typing_ == Typing::AnyBytes ? static_cast<int>(BytesOnlyTexts.size()) : 0);
    const int choice = dice_.below(choices);
    return {std::string{choice < typeable
                            ? TypeableTexts.at(static_cast<std::size_t>(choice))
                            : BytesOnlyTexts.at(static_cast<std::size_t>(choice - typeable))}};
}

void RandomPlayer::planSetUp() {
    inGame_ = true;
    eventsInGame_ = 0;
    afterGame_ = -1;
    const int roll = dice_.below(100);
    if (roll < 80) {
        push(SetPuzzle{1 + dice_.below(PuzzleCount)});
    } else if (roll < 86) {
        push(SetPuzzle{dice_.among(NoPuzzleNumbers)});
    } else if (roll < 93) {
        push(oddText());
        push(ClickButton{SetButton});
    } else {
        for (int n = 1 + dice_.below(4); n > 0; --n) {
            push(ClickButton{dice_.percent(50) ? UpButton : DownButton});
        }
        push(ClickButton{SetButton});
    }
    const int moodRoll = dice_.below(1000);
    mood_ = moodRoll < 1     ? Mood::Marathon
            : moodRoll < 500 ? Mood::Careful
            : moodRoll < 860 ? Mood::Careless
                             : Mood::Tinkerer;
    gameLength_ = mood_ == Mood::Tinkerer ? 40 : 200;
    if (mood_ == Mood::Marathon) {
        // Nine full runs pass 32,767 seconds, so the clock meets its bound.
        for (int run = 0; run < 9; ++run) {
            push(Ticks{LongTickRun});
        }
    }
}

// The careful player reads the answer off the answer cells, as the answer
// button would show it, and slips now and then.
void RandomPlayer::careful(const Operations& ui) {
    if (ui.state().answerShown() && dice_.percent(80)) {
        push(ClickButton{AnswerButton});
        return;
    }
    const int roll = dice_.below(100);
    if (roll < 6) {
        push(Tick{});
        return;
    }
    if (roll < 8) {
        push(Ticks{1 + dice_.below(120)});
        return;
    }
    if (roll < 10) {
        push(ClickButton{AnswerButton});
        return;
    }
    const auto empty = emptyCells(ui);
    if (empty.empty()) {
        push(ClickCell{dice_.below(CellCount)});
        return;
    }
    int cell = empty.at(static_cast<std::size_t>(dice_.below(static_cast<int>(empty.size()))));
    int tile = answerTile(ui, cell);
    if (tile < 0 || dice_.percent(3)) {
        tile = anyTile();
    }
    if (dice_.percent(3)) {
        cell = dice_.below(CellCount);
    }
    const bool chosen = ui.backColor(SelectionBox) == ui.backColor(tileRowBox(tile));
    if (!chosen || dice_.percent(5)) {
        if (dice_.percent(8)) {
            // Pressed, then dragged away: nothing is chosen.
            push(PressTile{tile});
            push(ReleaseTile{false});
        } else {
            push(ClickTile{tile});
        }
    }
    push(ClickCell{cell});
}

void RandomPlayer::careless() {
    const int roll = dice_.below(100);
    if (roll < 10) {
        push(Tick{});
    } else if (roll < 40) {
        push(ClickTile{anyTile()});
    } else if (roll < 45) {
        push(PressTile{anyTile()});
        push(ReleaseTile{dice_.percent(50)});
    } else {
        push(ClickCell{dice_.below(CellCount)});
    }
}

void RandomPlayer::tinker() {
    const int roll = dice_.below(100);
    if (roll < 20) {
        push(ClickButton{dice_.percent(50) ? UpButton : DownButton});
    } else if (roll < 32) {
        push(ClickButton{AnswerButton});
    } else if (roll < 45) {
        push(oddText());
    } else if (roll < 50) {
        push(ClickButton{SetButton});
    } else if (roll < 70) {
        push(ClickCell{dice_.below(CellCount)});
    } else if (roll < 80) {
        push(ClickTile{anyTile()});
    } else if (roll < 88) {
        push(PressTile{anyTile()});
        push(ReleaseTile{false});
    } else if (roll < 95) {
        push(Tick{});
    } else {
        push(Ticks{1 + dice_.below(MaxShortTickRun)});
    }
}

// After a win or a loss: clicks that find a finished game, and ticks of a stopped clock.
void RandomPlayer::afterGameEvent() {
    const int roll = dice_.below(100);
    if (roll < 70) {
        push(ClickCell{dice_.below(CellCount)});
    } else if (roll < 80) {
        push(Tick{});
    } else if (roll < 90) {
        push(ClickButton{AnswerButton});
    } else {
        push(ClickTile{anyTile()});
    }
}

// Before the first set-up: the covered board, the answer view, the stepper,
// and set-ups that find no puzzle.
void RandomPlayer::fiddle() {
    const int roll = dice_.below(100);
    if (roll < 30) {
        push(ClickCell{dice_.below(CellCount)});
    } else if (roll < 45) {
        push(ClickButton{AnswerButton});
    } else if (roll < 55) {
        push(ClickButton{dice_.percent(50) ? UpButton : DownButton});
    } else if (roll < 65) {
        push(ClickTile{anyTile()});
    } else if (roll < 75) {
        push(Tick{});
    } else if (roll < 85) {
        push(SetPuzzle{dice_.among(NoPuzzleNumbers)});
    } else {
        push(oddText());
        push(ClickButton{SetButton});
    }
}

} // namespace game::support
