// Whole games by events alone: every puzzle solved, a game lost, the board before any puzzle.
#include "game/catalogue.h"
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
using support::boardPieces;
using support::described;
using support::emptyCells;
using support::piecesOf;
using support::setPuzzle;
using support::tickTimes;

// One puzzle solved with a few seconds before each of its thirteen placements.
struct SolveCase {
    // What the player types, kept apart from the puzzle number used to look up the expected
    // answer.
    const char* typed;
    int puzzle;
    // Applied before each of the 13 placements, so the final time is 13 times this: 5 gives 65
    // seconds, " 0: 1: 5", and 277 gives 3601, " 1: 0: 1".
    int ticksBeforeEachPlacement;
    const char* timeText;

    friend std::ostream& operator<<(std::ostream& out, const SolveCase& c) {
        return out << "puzzle " << c.puzzle << " in " << c.timeText;
    }
};

class SolvingAPuzzle : public testing::TestWithParam<SolveCase> {};

TEST_P(SolvingAPuzzle, FillsTheBoardWithTheAnswerAndEndsWithTheSuccessMessageAndOneBeep) {
    WindowlessGame game;
    const WindowlessOperations& ui = game.ui();
    game.type(PuzzleNumberBox, GetParam().typed);
    game.clickButton(SetButton);
    // Taken before the first placement, since every placed piece takes a cell off the empty ones.
    const auto cells = emptyCells(ui);
    // 16 cells less the three given ones.
    ASSERT_EQ(cells.size(), 13U);

    for (const int cell : cells) {
        ASSERT_EQ(ui.caption(MessageLine), MissLimitReminder) << "before cell " << cell;
        tickTimes(game, GetParam().ticksBeforeEachPlacement);
        // The piece the hidden answer cell carries, found among the tiles by colour.
        const int tile = answerTile(ui, cell);
        ASSERT_GE(tile, 0) << "the answer cell over " << cell << " holds no tile's colour";
        // The placement goes through press, release inside and cell click as separate events, the
        // way a mouse would deliver them.
        game.pressTile(tile);
        game.releaseTile(true);
        game.clickCell(cell);
        ASSERT_EQ(boardPieces(ui).at(cell), tile) << "cell " << cell;
    }

    EXPECT_EQ(ui.caption(MessageLine), successMessage(GetParam().timeText));
    // The win moves the time into the message, empties the box and stops the clock, so a further
    // tick is refused.
    EXPECT_EQ(ui.text(TimeBox), "");
    EXPECT_EQ(ui.interval(Clock), 0);
    EXPECT_FALSE(game.tick());
    EXPECT_EQ(ui.text(MissCountBox), "0");
    EXPECT_EQ(ui.beeps(), 1) << "the whole game beeps once, at the win";
    EXPECT_EQ(boardPieces(ui), piecesOf(puzzleCatalogue(GetParam().puzzle)->answerDigits));
}

INSTANTIATE_TEST_SUITE_P(
    EveryPuzzle, SolvingAPuzzle,
    testing::Values(SolveCase{"1", 1, 1, " 0: 0: 13"}, SolveCase{"2", 2, 5, " 0: 1: 5"},
                    SolveCase{"3", 3, 20, " 0: 4: 20"}, SolveCase{"4", 4, 0, " 0: 0: 0"},
                    SolveCase{"5", 5, 60, " 0: 13: 0"}, SolveCase{"6", 6, 277, " 1: 0: 1"},
                    SolveCase{"7", 7, 3, " 0: 0: 39"}, SolveCase{"8", 8, 10, " 0: 2: 10"},
                    SolveCase{"9", 9, 300, " 1: 5: 0"}, SolveCase{"10", 10, 2, " 0: 0: 26"}));

TEST(LosingAGame, TenMissesOfEveryKindEndItAndOnlyASetUpStartsAgain) {
    WindowlessGame game;
    WindowlessOperations& ui = game.ui();
    for (int i = 0; i < 3; ++i) {
        game.clickButton(UpButton);
    }
    // The number is pinned because the misses below click cell 4, which has to be a given cell of
    // this puzzle.
    ASSERT_EQ(ui.text(PuzzleNumberBox), "4");
    game.clickButton(SetButton);
    const auto cells = emptyCells(ui);
    tickTimes(game, 30);
    // Two right pieces leave 13 - 2 = 11 cells empty, the number expected after the loss.
    support::placeAnswer(game, cells.at(0));
    support::placeAnswer(game, cells.at(1));

    // Misses: a wrong piece, the cell just filled, a given cell, over and over.
    game.clickTile((answerTile(ui, cells.at(2)) + 1) % TileCount);
    for (int miss = 1; miss <= 9; ++miss) {
        // The remainder picks the kind of miss: 1 the cell just filled, 2 the given cell 4, 0 the
        // wrong piece on an empty cell. Nine misses go through each kind three times.
        const int cell = miss % 3 == 0 ? cells.at(2) : miss % 3 == 1 ? cells.at(1) : 4;
        game.clickCell(cell);
        // One tick after each of nine misses on top of the first 30 gives 39 seconds, the time
        // expected at the end.
        tickTimes(game, 1);
        ASSERT_EQ(ui.text(MissCountBox), std::to_string(miss));
        ASSERT_EQ(ui.caption(MessageLine), MissLimitReminder);
    }
    // The tenth miss, with no tick after it.
    game.clickCell(cells.at(2));

    EXPECT_EQ(ui.caption(MessageLine), FailureMessage);
    EXPECT_EQ(ui.text(MissCountBox), "10");
    EXPECT_EQ(ui.text(TimeBox), "");
    EXPECT_FALSE(game.tick());
    // One beep for each miss; neither the two placements nor the end of the game adds one.
    EXPECT_EQ(ui.beeps(), 10);
    EXPECT_EQ(emptyCells(ui).size(), 11U) << "the two placed pieces stay";

    // The lost board places nothing, whatever is chosen.
    for (const int cell : emptyCells(ui)) {
        support::placeAnswer(game, cell);
    }
    EXPECT_EQ(emptyCells(ui).size(), 11U);
    EXPECT_EQ(ui.beeps(), 10);
    EXPECT_EQ(ui.text(TimeBox), " 0: 0: 39") << "board clicks show the last time again";

    // Setting the same puzzle again empties the two placed cells, so 13 are open once more.
    game.clickButton(SetButton);
    EXPECT_EQ(ui.caption(MessageLine), MissLimitReminder);
    EXPECT_EQ(emptyCells(ui).size(), 13U);
    EXPECT_TRUE(game.tick());
}

// A way to uncover the board before any puzzle was ever loaded onto it.
struct NoPuzzleCase {
    const char* route;
    // A plain function pointer, so the lambdas in the cases cannot capture anything.
    void (*reach)(WindowlessGame&);

    friend std::ostream& operator<<(std::ostream& out, const NoPuzzleCase& c) {
        return out << c.route;
    }
};

class TheBoardBeforeAnyPuzzle : public testing::TestWithParam<NoPuzzleCase> {};

TEST_P(TheBoardBeforeAnyPuzzle, TakesClicksThatDoNothingAtAll) {
    WindowlessGame game;
    GetParam().reach(game);
    // The board takes clicks only once the answer cells are out of the way; cell 5 is looked at as
    // a sample.
    game.clickButton(AnswerButton);
    ASSERT_FALSE(game.ui().visible(answerCell(5)));
    game.clickTile(2);
    // The texts differ with the route taken, so they are noted here and compared after the clicks
    // instead of being spelled out.
    const auto texts = std::vector<std::string>{
        game.ui().text(MissCountBox), game.ui().text(TimeBox), game.ui().caption(MessageLine)};
    game.ui().clearEffects();

    for (int i = 0; i < CellCount; ++i) {
        game.clickCell(i);
    }

    EXPECT_EQ(described(game.ui().effects()), std::vector<std::string>{});
    EXPECT_EQ(game.state().missCount, 0);
    EXPECT_EQ(game.state().emptyCount, 0);
    EXPECT_EQ((std::vector<std::string>{game.ui().text(MissCountBox), game.ui().text(TimeBox),
                                        game.ui().caption(MessageLine)}),
              texts);

    // Once a puzzle is on the board, its clicks count.
    setPuzzle(game, "1");
    // Cell 7 is given in puzzle 1, so this click is a miss and must beep and count once.
    game.clickCell(7);
    EXPECT_EQ(game.ui().beeps(), 1);
    EXPECT_EQ(game.ui().text(MissCountBox), "1");
}

// Each route ends without a puzzle: 11 is one past the last number, and "abc" gives no number at
// all.
INSTANTIATE_TEST_SUITE_P(
    Routes, TheBoardBeforeAnyPuzzle,
    testing::Values(NoPuzzleCase{"right after start-up", [](WindowlessGame&) {}},
                    NoPuzzleCase{"after setting number 11",
                                 [](WindowlessGame& game) { setPuzzle(game, "11"); }},
                    NoPuzzleCase{"after setting a text that is no number",
                                 [](WindowlessGame& game) { setPuzzle(game, "abc"); }}));

} // namespace
} // namespace game
