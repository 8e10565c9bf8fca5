// Showing and hiding the answer with "解答を見る", and stepping the puzzle number with ▲ and ▼.
#include "game/messages.h"
#include "game/rules.h"
#include "game/windowless.h"
#include "tests/support/game/windowless_helpers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace game {
namespace {

using support::answerTile;
using support::boardAndAnswer;
using support::boardPieces;
using support::changes;
using support::described;
using support::emptyCells;
using support::placeAnswer;
using support::setPuzzle;
using support::tickTimes;

// The sixteen writes of one show or hide: every answer cell, in index order.
std::vector<std::string> visibleWrites(bool visible) {
    // Spelled as Effect::describe() spells a write. Tests compare the whole list, so the order of
    // the writes counts as well as their number.
    std::vector<std::string> writes;
    writes.reserve(CellCount);
    for (int i = 0; i < CellCount; ++i) {
        writes.push_back(controlName(answerCell(i)) + " visible = " + (visible ? "true" : "false"));
    }
    return writes;
}

// The answer cells start visible, so the first click has to hide them.
TEST(AnswerView, FirstClickAfterStartUpHidesTheAnswerAndUncoversTheDefaultColouredBoard) {
    WindowlessGame game;
    // Drops what was logged while the game was created, leaving only the click's own writes.
    game.ui().clearEffects();

    game.clickButton(AnswerButton);

    // An exact match also proves that the click wrote to no other control.
    EXPECT_EQ(described(game.ui().effects()), visibleWrites(false));
    for (int i = 0; i < CellCount; ++i) {
        EXPECT_FALSE(game.ui().visible(answerCell(i))) << controlName(answerCell(i));
        // No puzzle has been set, so the cells still have the default colour and no picture, not
        // the grey and the empty picture that the set button gives an empty cell.
        EXPECT_EQ(game.ui().backColor(boardCell(i)), DefaultColour) << controlName(boardCell(i));
        EXPECT_EQ(game.ui().picture(boardCell(i)), nullptr) << controlName(boardCell(i));
    }
}

TEST(AnswerView, SecondClickAfterStartUpShowsTheAnswerAgain) {
    WindowlessGame game;
    // This click hides the answer; its sixteen writes are cleared so that only the second click is
    // compared.
    game.clickButton(AnswerButton);
    game.ui().clearEffects();

    game.clickButton(AnswerButton);

    EXPECT_EQ(described(game.ui().effects()), visibleWrites(true));
    for (int i = 0; i < CellCount; ++i) {
        EXPECT_TRUE(game.ui().visible(answerCell(i))) << controlName(answerCell(i));
    }
}

// Puzzle 3 in play: one piece placed, one miss, four seconds on the clock.
class AnswerViewMidGame : public testing::Test {
protected:
    // The click on cell 0 is the one that costs the miss. The assertions hold the starting point
    // fast: if one fails, GoogleTest does not run the test's body.
    void SetUp() override {
        setPuzzle(game, "3");
        placeAnswer(game, emptyCells(ui).at(0));
        game.clickCell(0);
        tickTimes(game, 4);
        ASSERT_EQ(game.state().missCount, 1);
        // A shown answer cell would swallow clicks on the board, so the tests need the answer
        // hidden at the start.
        ASSERT_FALSE(ui.visible(answerCell(1)));
    }

    // Must stay ahead of ui, which is bound to this member's operations when the fixture is built.
    WindowlessGame game;
    WindowlessOperations& ui = game.ui();
};

TEST_F(AnswerViewMidGame, ShowingTheAnswerWritesOnlyTheAnswerCellsVisibilityAndTheClockRunsOn) {
    ui.clearEffects();

    game.clickButton(AnswerButton);

    // Sixteen writes and nothing else: the timer is not even given its old interval again.
    EXPECT_EQ(described(ui.effects()), visibleWrites(true));
    EXPECT_EQ(ui.text(PuzzleNumberBox), "3");
    EXPECT_EQ(ui.text(MissCountBox), "1");
    EXPECT_EQ(ui.caption(MessageLine), MissLimitReminder);
    EXPECT_EQ(ui.interval(Clock), ClockInterval);
    tickTimes(game, 1);
    // Four ticks in SetUp and one here make 5 seconds, which shows that the clock counts on and
    // does not merely keep its interval.
    EXPECT_EQ(ui.text(TimeBox), " 0: 0: 5");
}

TEST_F(AnswerViewMidGame, WhileTheAnswerIsShownTheBoardTakesNoClickUntilItIsHiddenAgain) {
    game.clickButton(AnswerButton);
    const int cell = emptyCells(ui).at(0);
    // The right piece is picked before the log is cleared, so the writes of picking it are not
    // counted below.
    game.clickTile(answerTile(ui, cell));
    ui.clearEffects();

    // Both clicks would have an effect if they reached the board: the first would place the right
    // piece, and the second repeats the click that cost a miss in SetUp.
    game.clickCell(cell);
    game.clickCell(0);

    EXPECT_EQ(described(ui.effects()), std::vector<std::string>{});
    EXPECT_EQ(game.state().missCount, 1);

    game.clickButton(AnswerButton);
    ui.clearEffects();
    // No tile is picked again: the piece chosen while the answer was shown is still in hand and
    // now lands in the cell.
    game.clickCell(cell);
    EXPECT_EQ(boardPieces(ui).at(cell), answerTile(ui, cell)) << "hidden, the board plays again";
    EXPECT_EQ(ui.beeps(), 0);
}

// One click of the up button ▲ or the down button ▼ on what the puzzle-number box holds.
struct StepCase {
    const char* before;
    ButtonId button;
    const char* after;

    friend std::ostream& operator<<(std::ostream& out, const StepCase& c) {
        return out << '"' << c.before << "\" " << (c.button == UpButton ? "▲" : "▼") << " gives \""
                   << c.after << '"';
    }
};

class TheStepper : public testing::TestWithParam<StepCase> {};

// The box is written exactly once for each click, even when the number stays as it was, as with
// "1" and the down button.
TEST_P(TheStepper, RewritesTheNumberInTheBox) {
    WindowlessGame game;
    game.type(PuzzleNumberBox, GetParam().before);
    game.ui().clearEffects();

    game.clickButton(GetParam().button);

    EXPECT_EQ(game.ui().text(PuzzleNumberBox), GetParam().after);
    EXPECT_EQ(described(game.ui().effects()),
              std::vector<std::string>{"puzzle-number box text = " +
                                       support::inQuotes(GetParam().after)});
}

// The limit is tested on the number before the step. Up gives 100 from 100 or more and otherwise
// adds 1, so 150 becomes 100 but 99.5 becomes 100.5. Down gives 1 from 1 or less and otherwise
// subtracts 1, so 0 becomes 1 but 1.5 becomes 0.5. Numbers outside the range may therefore remain:
// -5 goes up to -4, and 150 goes down to 149.
INSTANTIATE_TEST_SUITE_P(
    Numbers, TheStepper,
    testing::Values(StepCase{"1", DownButton, "1"}, StepCase{"1", UpButton, "2"},
                    StepCase{"100", UpButton, "100"}, StepCase{"100", DownButton, "99"},
                    StepCase{"10", UpButton, "11"}, StepCase{"2.5", UpButton, "3.5"},
                    StepCase{"2.5", DownButton, "1.5"}, StepCase{"1.5", DownButton, "0.5"},
                    StepCase{"1.0", DownButton, "1"}, StepCase{"0.1", UpButton, "1.1"},
                    StepCase{"0.5", UpButton, "1.5"}, StepCase{"0", UpButton, "1"},
                    StepCase{"0", DownButton, "1"}, StepCase{"-0", UpButton, "1"},
                    StepCase{"-5", UpButton, "-4"}, StepCase{"-5", DownButton, "1"},
                    StepCase{"-0.5", UpButton, "0.5"}, StepCase{"150", DownButton, "149"},
                    StepCase{"150", UpButton, "100"}, StepCase{"99", UpButton, "100"},
                    StepCase{"99.5", UpButton, "100.5"}, StepCase{"100.5", DownButton, "99.5"},
                    StepCase{"+3", UpButton, "4"}, StepCase{"  7  ", DownButton, "6"}));

// Full-width digits, signs, points and spaces are read like their ASCII counterparts, and the
// result is written in ASCII.
INSTANTIATE_TEST_SUITE_P(WhatAJapaneseInputMethodTypes, TheStepper,
                         testing::Values(StepCase{"１０", UpButton, "11"},
                                         StepCase{"１０", DownButton, "9"},
                                         StepCase{"\u3000３\u3000", UpButton, "4"},
                                         StepCase{"－２", UpButton, "-1"},
                                         StepCase{"２．５", DownButton, "1.5"}));

// Numbers too long for a double: the largest finite double of their sign, or 0.
const std::string TooLargeForADouble = "1" + std::string(399, '0');
const std::string MinusTooLargeForADouble = "-" + TooLargeForADouble;
// The largest double, about 1.8 times 10 to the 308th, written with 15 significant digits and 294
// zeros: 309 digits in all.
const std::string LargestDouble = "179769313486232" + std::string(294, '0');
const std::string MinusLargestDouble = "-" + LargestDouble;
const std::string TooSmallForADouble = "0." + std::string(399, '0') + "1";

// Too large a number is read as the largest double, where a step of 1 is lost in rounding: down
// from it, or up from its negative, gives the same number back. The other direction meets the
// limit and gives 100 or 1. The tiny number is read as 0, and both buttons make that 1. The
// strings are defined above in this file, so they are ready when c_str() is taken here.
INSTANTIATE_TEST_SUITE_P(
    NumbersBeyondTheRangeOfADouble, TheStepper,
    testing::Values(StepCase{TooLargeForADouble.c_str(), UpButton, "100"},
                    StepCase{TooLargeForADouble.c_str(), DownButton, LargestDouble.c_str()},
                    StepCase{MinusTooLargeForADouble.c_str(), UpButton, MinusLargestDouble.c_str()},
                    StepCase{MinusTooLargeForADouble.c_str(), DownButton, "1"},
                    StepCase{TooSmallForADouble.c_str(), UpButton, "1"},
                    StepCase{TooSmallForADouble.c_str(), DownButton, "1"}));

// Either button turns such a text into 1. "nan" and "1e3" are here because common number parsers
// accept them: read as 1000, "1e3" would give 100 going up and 999 going down. The last text is
// the first two bytes of a three-byte UTF-8 character.
INSTANTIATE_TEST_SUITE_P(
    TextsThatAreNoNumber, TheStepper,
    testing::Values(StepCase{"", UpButton, "1"}, StepCase{"", DownButton, "1"},
                    StepCase{"   ", UpButton, "1"}, StepCase{"abc", UpButton, "1"},
                    StepCase{"abc", DownButton, "1"}, StepCase{"nan", UpButton, "1"},
                    StepCase{"nan", DownButton, "1"}, StepCase{"1e3", UpButton, "1"},
                    StepCase{"1e3", DownButton, "1"}, StepCase{"\U0001F426", UpButton, "1"},
                    StepCase{"\U0001F426", DownButton, "1"},
                    StepCase{"\xEF\xBC", DownButton, "1"}));

// Types nothing first, so it also relies on the box starting at 1: the first click must give 2,
// and the 99th gives 100.
TEST(TheStepper, WalksUpFromOneToAHundredStopsThereAndWalksBackDownToOne) {
    WindowlessGame game;
    for (int n = 2; n <= 100; ++n) {
        game.clickButton(UpButton);
        // An assertion, so that one wrong step ends the test instead of failing again at each
        // number after it.
        ASSERT_EQ(game.ui().text(PuzzleNumberBox), std::to_string(n));
    }
    // One click more at each end must leave the number where it is.
    game.clickButton(UpButton);
    EXPECT_EQ(game.ui().text(PuzzleNumberBox), "100");
    for (int n = 99; n >= 1; --n) {
        game.clickButton(DownButton);
        ASSERT_EQ(game.ui().text(PuzzleNumberBox), std::to_string(n));
    }
    game.clickButton(DownButton);
    EXPECT_EQ(game.ui().text(PuzzleNumberBox), "1");
}

TEST(TheStepper, NeverTouchesTheBoardTheClockOrTheMissCountAndSetsNoPuzzleByItself) {
    WindowlessGame game;
    setPuzzle(game, "1");
    placeAnswer(game, emptyCells(game.ui()).at(0));
    // This click costs the one miss that is expected further down.
    game.clickCell(7);
    tickTimes(game, 6);
    // Snapshots taken after the puzzle is in play, so the comparison below sees only what the
    // three steps change.
    const auto board = boardAndAnswer(game.ui());
    const auto tiles = support::tilesAndSelectionBox(game.ui());
    game.ui().clearEffects();

    game.clickButton(UpButton);
    game.clickButton(UpButton);
    game.clickButton(DownButton);

    // The box holds the 1 that was set, so two steps up and one down write 2, 3 and 2. A puzzle
    // set along the way would add writes of its own.
    EXPECT_EQ(described(game.ui().effects()),
              (std::vector<std::string>{"puzzle-number box text = \"2\"",
                                        "puzzle-number box text = \"3\"",
                                        "puzzle-number box text = \"2\""}));
    // An empty list of changes means that nothing differs from the snapshot.
    EXPECT_EQ(changes(board, boardAndAnswer(game.ui())), std::vector<std::string>{});
    EXPECT_EQ(changes(tiles, support::tilesAndSelectionBox(game.ui())), std::vector<std::string>{});
    EXPECT_EQ(game.state().missCount, 1);
    EXPECT_EQ(game.state().elapsedSeconds, 6);
    EXPECT_EQ(game.ui().interval(Clock), ClockInterval);
    // The seventh tick shows that the clock goes on from 6 seconds and was not started afresh.
    tickTimes(game, 1);
    EXPECT_EQ(game.ui().text(TimeBox), " 0: 0: 7");
}

} // namespace
} // namespace game
