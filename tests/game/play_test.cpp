// Choosing a piece from the tiles and placing it on the board: misses, the tenth miss and the win.
#include "game/game.h"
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
using support::emptyCellWhereAnswer;
using support::inQuotes;
using support::placeAnswer;
using support::setPuzzle;
using support::tickTimes;
using support::writesTo;

// Puzzle 1 just set: cells 7, 11 and 14 given, the answer hidden, no piece chosen.
class PuzzleOne : public testing::Test {
protected:
    // Clearing the record after the set-up matters: beep counts and writesTo lists in the tests
    // then start from zero and hold what the test itself caused.
    void SetUp() override {
        setPuzzle(game, "1");
        game.ui().clearEffects();
    }

    // Fills every empty cell but the last with its answer.
    void fillAllButOneCell() {
        // The list is taken before the first placement. Writing the bound as i + 1 < size, not i <
        // size - 1, keeps the unsigned arithmetic from wrapping if the list were empty.
        const auto cells = emptyCells(ui);
        for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
            placeAnswer(game, cells.at(i));
        }
        // A failed ASSERT returns from this helper, not from the test that called it, so the
        // caller would run on with the failure recorded.
        ASSERT_EQ(emptyCells(ui).size(), 1U);
    }

    // A board click that is a miss: the given cell 7, which is never empty.
    void miss() { game.clickCell(7); }

    // Must stay declared before ui: members are initialised in declaration order, and ui is bound
    // to an object reached through game.
    WindowlessGame game;
    WindowlessOperations& ui = game.ui();
};

TEST_F(PuzzleOne, PressingAndClickingATileShowsItsColourAndItsPictureInTheSelectionBox) {
    for (int tile = 0; tile < TileCount; ++tile) {
        game.clickTile(tile);
        EXPECT_EQ(game.state().selectedTile, tile);
        // The loop variable hides the function tile(), hence the qualified game::tile. The
        // fixture's member game does not get in the way, because a name before :: is looked up
        // only among namespaces and types.
        EXPECT_EQ(ui.backColor(SelectionBox), ui.backColor(game::tile(tile))) << "tile " << tile;
        // Comparing the raw pointers asks for the very same picture object, not merely one that
        // looks alike.
        EXPECT_EQ(ui.picture(SelectionBox).get(), ui.picture(game::tile(tile)).get())
            << "tile " << tile;
    }
    EXPECT_EQ(writesTo(ui, tile(0), Property::BackColor), std::vector<std::string>{})
        << "the tiles themselves never change";
}

TEST_F(PuzzleOne, ATileClickCopiesTheTileLastPressedWhateverTileTheClickNames) {
    // Calls the two handlers directly so that press and click can name different tiles. The press
    // of 1 decides what is copied; the 3 passed to the click has no effect on the box.
    onTilePress(game.state(), 1);
    onTileClick(game.state(), 3);
    EXPECT_EQ(ui.backColor(SelectionBox), ui.backColor(tile(1)));
    EXPECT_EQ(ui.picture(SelectionBox), ui.picture(tile(1)));
}

TEST_F(PuzzleOne, APressReleasedAwayFromTheTileLeavesTheBoxAndItsPieceIsTheOnePlayed) {
    game.clickTile(0);
    game.pressTile(2);
    // Passing false ends the press without a click. The press has already moved selectedTile to 2,
    // but the copy into the box belongs to the click, so the box still shows tile 0.
    game.releaseTile(false);
    EXPECT_EQ(game.state().selectedTile, 2);
    EXPECT_EQ(ui.backColor(SelectionBox), ui.backColor(tile(0)));
    EXPECT_EQ(ui.picture(SelectionBox), ui.picture(tile(0)));

    // The box's piece, tile 0, is tested and put down; tile 2 would be a miss here.
    const int cell = emptyCellWhereAnswer(ui, 0);
    game.clickCell(cell);
    EXPECT_EQ(boardPieces(ui).at(cell), 0);
    EXPECT_EQ(ui.beeps(), 0);
    // Tile 2 is the answer of this cell and selectedTile is 2, yet the click must miss, because
    // the piece tested is the one in the box, still tile 0.
    game.clickCell(emptyCellWhereAnswer(ui, 2));
    EXPECT_EQ(ui.beeps(), 1) << "tile 2 was pressed but never chosen";
}

TEST_F(PuzzleOne, PressingAndClickingTheSelectionBoxItselfChangesNothingItShows) {
    // Index 9 is the selection box itself, as the next expectation shows. Its click copies the box
    // onto itself, so an empty box stays empty and a chosen piece stays chosen.
    game.clickTile(9);
    EXPECT_EQ(game.state().selectedTile, SelectionBoxIndex);
    EXPECT_EQ(ui.backColor(SelectionBox), 0x00FFC0C0U) << "still no piece";
    EXPECT_EQ(ui.picture(SelectionBox), nullptr);

    game.clickTile(1);
    const auto before = support::tilesAndSelectionBox(ui);
    game.clickTile(9);
    EXPECT_EQ(changes(before, support::tilesAndSelectionBox(ui)), std::vector<std::string>{});
    EXPECT_EQ(game.state().selectedTile, SelectionBoxIndex);
}

// One kind of miss: brings puzzle 1 to where the click is made, and names the cell.
struct MissCase {
    const char* kind;
    // Returns the cell the test is to click. A plain function pointer is enough because the
    // lambdas below capture nothing; one with a capture would not convert.
    int (*arrange)(WindowlessGame&);

    friend std::ostream& operator<<(std::ostream& out, const MissCase& c) { return out << c.kind; }
};

class AMiss : public testing::TestWithParam<MissCase> {};

TEST_P(AMiss, BeepsOnceCountsOneAndShowsTheCountButPlacesNothing) {
    WindowlessGame game;
    setPuzzle(game, "1");
    tickTimes(game, 3);
    const int cell = GetParam().arrange(game);
    const auto board = boardAndAnswer(game.ui());
    // Read after arrange, which may cost misses of its own: the last case arrives here with 3, so
    // the click must bring the count and its box to 4.
    const auto missesBefore = game.state().missCount;
    // Drops the effects of arrange as well, so that exactly one beep can be expected below in each
    // case.
    game.ui().clearEffects();

    game.clickCell(cell);

    EXPECT_EQ(game.ui().beeps(), 1);
    EXPECT_EQ(game.state().missCount, missesBefore + 1);
    EXPECT_EQ(game.ui().text(MissCountBox), std::to_string(missesBefore + 1));
    EXPECT_EQ(changes(board, boardAndAnswer(game.ui())), std::vector<std::string>{});
    EXPECT_EQ(game.ui().caption(MessageLine), MissLimitReminder);
    EXPECT_EQ(game.ui().interval(Clock), ClockInterval) << "a miss below ten keeps the clock";
    // The three ticks made before arrange are still on show: a miss neither clears nor advances
    // the time.
    EXPECT_EQ(game.ui().text(TimeBox), " 0: 0: 3");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AMiss,
    testing::Values(MissCase{"a wrong piece on an empty cell",
                             [](WindowlessGame& game) {
                                 // The final false asks for an empty cell whose answer is not tile
                                 // 1, so the chosen piece is wrong there.
                                 game.clickTile(1);
                                 return emptyCellWhereAnswer(game.ui(), 1, false);
                             }},
                    MissCase{"a given cell, with its own piece chosen",
                             [](WindowlessGame& game) {
                                 // The piece matches the cell, so what makes this a miss is that
                                 // the cell is not empty.
                                 game.clickTile(0);
                                 return 7;
                             }},
                    MissCase{"a cell already filled, with its own piece chosen",
                             [](WindowlessGame& game) {
                                 // placeAnswer leaves the cell's own piece chosen, so the test's
                                 // click repeats a placement that has just succeeded.
                                 const int cell = emptyCells(game.ui()).at(0);
                                 placeAnswer(game, cell);
                                 return cell;
                             }},
                    MissCase{"a cell clicked before any piece was chosen",
                             [](WindowlessGame& game) { return emptyCells(game.ui()).at(0); }},
                    MissCase{"a cell clicked after three misses", [](WindowlessGame& game) {
                                 // Three clicks on one given cell, then a fourth on another:
                                 // repeated misses on the same cell each count.
                                 for (int i = 0; i < 3; ++i) {
                                     game.clickCell(11);
                                 }
                                 return 14;
                             }}));

TEST_F(PuzzleOne, TheRightPieceOnAnEmptyCellTakesItsColourAndTheTilesOwnPictureSilently) {
    const int cell = emptyCells(ui).at(0);
    const int tile = answerTile(ui, cell);
    game.clickTile(tile);
    game.clickCell(cell);

    EXPECT_EQ(ui.backColor(boardCell(cell)), ui.backColor(game::tile(tile)));
    // Needed before the comparison that follows, which two null pictures would also satisfy.
    ASSERT_NE(ui.picture(boardCell(cell)), nullptr);
    EXPECT_EQ(ui.picture(boardCell(cell)).get(), ui.picture(game::tile(tile)).get());
    EXPECT_EQ(ui.beeps(), 0);
    EXPECT_EQ(game.state().missCount, 0);
    EXPECT_EQ(ui.text(MissCountBox), "0");
    // Puzzle 1 leaves thirteen cells empty, so one placement brings the count to twelve.
    EXPECT_EQ(game.state().emptyCount, 12);
    EXPECT_EQ(ui.caption(MessageLine), MissLimitReminder);
    EXPECT_EQ(ui.interval(Clock), ClockInterval);
}

TEST_F(PuzzleOne, TheTenthMissShowsTheFailureMessageClearsTheTimeAndStopsTheClock) {
    // Starting at 1 gives nine rounds, one below the limit. Each round also ticks once, which is
    // where the final time text of nine seconds comes from.
    for (int i = 1; i < MissLimit; ++i) {
        miss();
        tickTimes(game, 1);
    }
    ASSERT_EQ(ui.caption(MessageLine), MissLimitReminder) << "nine misses do not end the game";
    ASSERT_EQ(ui.interval(Clock), ClockInterval);
    ui.clearEffects();

    miss();

    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_EQ(game.state().missCount, 10);
    EXPECT_EQ(ui.text(MissCountBox), "10");
    EXPECT_EQ(ui.caption(MessageLine), FailureMessage);
    EXPECT_EQ(ui.text(TimeBox), "");
    EXPECT_EQ(ui.interval(Clock), 0);
    // With the interval at 0 the clock has nothing to deliver, so tick reports false and the kept
    // time cannot move on.
    EXPECT_FALSE(game.tick());
    EXPECT_EQ(game.state().timeText, " 0: 0: 9") << "the last time text is kept";
}

TEST_F(PuzzleOne, AfterTheTenthMissABoardClickOnlyShowsTheCountAndTheLastTimeAgain) {
    tickTimes(game, 5);
    for (int i = 0; i < MissLimit; ++i) {
        miss();
    }
    ASSERT_EQ(ui.caption(MessageLine), FailureMessage);
    const auto board = boardAndAnswer(ui);
    // Even the right piece on an empty cell is refused now.
    const int cell = emptyCells(ui).at(0);
    game.clickTile(answerTile(ui, cell));
    ui.clearEffects();

    game.clickCell(cell);

    // The full list of effects, in order: the absence of a beep is tested along with the two
    // writes. The time box, emptied by the tenth miss, is filled again from the kept time text.
    EXPECT_EQ(described(ui.effects()), (std::vector<std::string>{"miss-count box text = \"10\"",
                                                                 "time box text = \" 0: 0: 5\""}));
    EXPECT_EQ(game.state().missCount, 10);
    EXPECT_EQ(changes(board, boardAndAnswer(ui)), std::vector<std::string>{});
    EXPECT_EQ(ui.caption(MessageLine), FailureMessage);
}

TEST_F(PuzzleOne, TheLastPlacementWinsWithTheTimeOfThatMomentAndOneBeep) {
    tickTimes(game, 20);
    fillAllButOneCell();
    // Ticking again before the last placement shows which moment counts: 20 + 45 = 65 seconds,
    // which the message gives as one minute and five seconds, not the twenty at which the other
    // cells were filled.
    tickTimes(game, 45);
    ASSERT_EQ(ui.caption(MessageLine), MissLimitReminder) << "twelve placements do not win";
    ASSERT_EQ(ui.beeps(), 0);
    const int last = emptyCells(ui).at(0);
    game.clickTile(answerTile(ui, last));
    ui.clearEffects();

    game.clickCell(last);

    EXPECT_EQ(boardPieces(ui).at(last), answerTile(ui, last));
    EXPECT_EQ(ui.caption(MessageLine), "正解です。時間は 0: 1: 5でした。");
    EXPECT_EQ(ui.text(TimeBox), "");
    EXPECT_EQ(ui.interval(Clock), 0);
    EXPECT_FALSE(game.tick());
    EXPECT_EQ(game.state().emptyCount, 0);
    EXPECT_EQ(game.state().missCount, 0);
    ASSERT_EQ(ui.beeps(), 1) << "the placement is silent; only the win beeps";
    EXPECT_EQ(ui.effects().back().kind, Effect::Kind::Beep) << "the beep comes last";
}

TEST_F(PuzzleOne, NineMissesStillLeaveTheGameToBeWon) {
    for (int i = 1; i < MissLimit; ++i) {
        miss();
    }
    for (const int cell : emptyCells(ui)) {
        placeAnswer(game, cell);
    }
    EXPECT_EQ(ui.caption(MessageLine), successMessage(" 0: 0: 0"));
    EXPECT_EQ(ui.text(MissCountBox), "9");
    // Nine beeps for the misses and one for the win; the placements add none.
    EXPECT_EQ(ui.beeps(), 10);
}

TEST_F(PuzzleOne, AfterAWinEveryBoardClickIsAMissThatRebuildsTheSuccessMessageWithASecondBeep) {
    tickTimes(game, 8);
    for (const int cell : emptyCells(ui)) {
        placeAnswer(game, cell);
    }
    ASSERT_EQ(ui.caption(MessageLine), successMessage(" 0: 0: 8"));
    const auto board = boardAndAnswer(ui);
    const std::vector<std::string> successOnly{inQuotes(successMessage(" 0: 0: 8"))};

    for (int click = 1; click < MissLimit; ++click) {
        ui.clearEffects();
        // Goes through cells 1 to 9, given and filled alike; on a full board none of them can take
        // a piece.
        game.clickCell(click % CellCount);
        // One beep for the miss and one for the win, since the full board is found complete again
        // after each click.
        EXPECT_EQ(ui.beeps(), 2) << "click " << click;
        EXPECT_EQ(game.state().missCount, click);
        EXPECT_EQ(ui.text(MissCountBox), std::to_string(click));
        EXPECT_EQ(writesTo(ui, MessageLine, Property::Caption), successOnly) << "click " << click;
        EXPECT_EQ(ui.text(TimeBox), "");
        EXPECT_EQ(ui.interval(Clock), 0);
    }
    EXPECT_EQ(changes(board, boardAndAnswer(ui)), std::vector<std::string>{});
}

TEST_F(PuzzleOne, AfterAWinTheTenthMissShowsTheFailureMessageAndAtOnceTheSuccessMessage) {
    tickTimes(game, 8);
    for (const int cell : emptyCells(ui)) {
        placeAnswer(game, cell);
    }
    for (int click = 1; click < MissLimit; ++click) {
        miss();
    }
    ui.clearEffects();

    miss();

    const std::string success = successMessage(" 0: 0: 8");
    // The order is the point: the failure message is written first and then overwritten, so the
    // caption alone would not reveal that it was ever shown.
    EXPECT_EQ(writesTo(ui, MessageLine, Property::Caption),
              (std::vector<std::string>{inQuotes(FailureMessage), inQuotes(success)}));
    EXPECT_EQ(ui.caption(MessageLine), success);
    EXPECT_EQ(ui.beeps(), 2);
    EXPECT_EQ(ui.text(MissCountBox), "10");
    EXPECT_EQ(ui.text(TimeBox), "");
    EXPECT_EQ(ui.interval(Clock), 0);

    // Past ten misses nothing is counted, but the full board still wins again.
    ui.clearEffects();
    miss();
    EXPECT_EQ(game.state().missCount, 10);
    EXPECT_EQ(writesTo(ui, MessageLine, Property::Caption),
              std::vector<std::string>{inQuotes(success)});
    // The miss no longer beeps because it is not counted; the one beep left comes from the
    // repeated win.
    EXPECT_EQ(ui.beeps(), 1);
}

TEST_F(PuzzleOne, ClicksOnCellsCoveredByTheShownAnswerDoNothing) {
    tickTimes(game, 2);
    game.clickButton(AnswerButton);
    // The shown answer lies over the board without filling it, so empty cells can still be found,
    // and with this cell's piece chosen a click that got through would place it.
    const int cell = emptyCells(ui).at(0);
    game.clickTile(answerTile(ui, cell));
    ui.clearEffects();

    for (int i = 0; i < CellCount; ++i) {
        game.clickCell(i);
    }

    EXPECT_EQ(described(ui.effects()), std::vector<std::string>{});
    EXPECT_EQ(game.state().missCount, 0);
    // Thirteen cells are in fact empty. The count still reads 0 because the set-up does not fill
    // it in; a handled click would have made it nonzero.
    EXPECT_EQ(game.state().emptyCount, 0) << "no board click was handled";
}

} // namespace
} // namespace game
