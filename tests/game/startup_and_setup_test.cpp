// Start-up state of the window and setting a puzzle with "問題セット", from every phase of play.
#include "game/catalogue.h"
#include "game/layout.h"
#include "game/messages.h"
#include "game/rules.h"
#include "game/windowless.h"
#include "tests/support/game/windowless_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace game {
namespace {

using support::answerPieces;
using support::boardAndAnswer;
using support::boardPieces;
using support::changes;
using support::described;
using support::EmptyCell;
using support::emptyCellWhereAnswer;
using support::inQuotes;
using support::Pieces;
using support::piecesOf;
using support::placeAnswer;
using support::setPuzzle;
using support::tickTimes;
using support::tilesAndSelectionBox;

// Drives a windowless game through its buttons, tiles and cells and compares the state and
// controls it leaves behind. The start-up tests look at an untouched game; the others click the
// set button from different phases, with texts that select a puzzle and texts that select none. A
// set-up with a puzzle must replace the board and the hidden answer, while one without must reset
// just the counters, message and clock. Snapshots taken before the click are compared with ones
// taken after it, so they must come first.
constexpr Colour LightGreen = 0x00C0FFC0;
// Blue sits in the highest of the three colour bytes and red in the lowest, which is why light
// blue reads FFC0C0.
constexpr Colour LightBlue = 0x00FFC0C0;
// Indexed by tile number, for both the tiles themselves and the board cells that show them.
constexpr std::array<Colour, TileCount> TileColours{0x000000FF, 0x00FF0000, 0x0000FFFF, 0x00008000};
// The order counts, since the whole vector is compared with the recorded effects: miss count,
// message, interval, then time.
const std::vector<std::string> StartedClockWrites{
    "miss-count box text = \"0\"", "message line caption = " + inQuotes(MissLimitReminder),
    "clock interval = 1000", "time box text = \" 0: 0: 0\""};

// All sixteen answer cells are hidden, so board clicks reach the board.
void expectAnswerHidden(const Operations& ui) {
    for (int i = 0; i < CellCount; ++i) {
        EXPECT_FALSE(ui.visible(answerCell(i))) << controlName(answerCell(i));
    }
}

// What a set-up resets, whatever the number: miss count, message and clock.
void expectFreshCountersAndRunningClock(const WindowlessGame& game) {
    // State and controls are checked separately, because a reset could reach one and leave the
    // other stale.
    EXPECT_EQ(game.state().missCount, 0);
    EXPECT_EQ(game.ui().text(MissCountBox), "0");
    EXPECT_EQ(game.ui().caption(MessageLine), MissLimitReminder);
    EXPECT_EQ(game.ui().interval(Clock), ClockInterval);
    EXPECT_EQ(game.state().elapsedSeconds, 0);
    EXPECT_EQ(game.state().timeText, " 0: 0: 0");
    EXPECT_EQ(game.ui().text(TimeBox), " 0: 0: 0");
}

TEST(StartUp, LeavesEveryBoardCellInTheDefaultColourWithNoPicture) {
    const WindowlessGame game;
    for (int i = 0; i < CellCount; ++i) {
        EXPECT_EQ(game.ui().backColor(boardCell(i)), DefaultColour) << controlName(boardCell(i));
        EXPECT_EQ(game.ui().picture(boardCell(i)), nullptr) << controlName(boardCell(i));
    }
}

TEST(StartUp, ShowsTheAnswerCellsLightGreenOnBothDiagonalsAndInTheDefaultColourElsewhere) {
    // Cells are numbered row by row, so the falling diagonal is 0, 5, 10, 15 and the rising one 3,
    // 6, 9, 12.
    constexpr std::array DiagonalCells{0, 3, 5, 6, 9, 10, 12, 15};
    const WindowlessGame game;
    for (int i = 0; i < CellCount; ++i) {
        const bool onADiagonal =
            std::find(DiagonalCells.begin(), DiagonalCells.end(), i) != DiagonalCells.end();
        EXPECT_TRUE(game.ui().visible(answerCell(i))) << controlName(answerCell(i));
        EXPECT_EQ(game.ui().backColor(answerCell(i)), onADiagonal ? LightGreen : DefaultColour)
            << controlName(answerCell(i));
        EXPECT_EQ(game.ui().picture(answerCell(i)), nullptr) << controlName(answerCell(i));
    }
}

TEST(StartUp, GivesEachTileItsColourAndItsOwnPhotograph) {
    const WindowlessGame game;
    // The order is that of the tiles, so photographs.at(2) belongs to tile 2.
    const std::array photographs{assets::BirdOfPrey, assets::Owl, assets::CrestedKingfisher,
                                 assets::Kingfisher};
    for (int tile = 0; tile < TileCount; ++tile) {
        // The loop variable hides the function tile, so the call has to be qualified. The local
        // variable game does not get in the way, as a name before :: is looked up among namespaces
        // and types.
        EXPECT_EQ(game.ui().backColor(game::tile(tile)), TileColours.at(tile)) << "tile " << tile;
        // Without this stop, a missing picture and a missing asset would both be null and pass the
        // comparison below.
        ASSERT_NE(game.ui().picture(game::tile(tile)), nullptr) << "tile " << tile;
        EXPECT_EQ(game.ui().picture(game::tile(tile)), game.ui().asset(photographs.at(tile)))
            << "tile " << tile;
        // Starting from the lower tiles compares each pair once: tile 3 against 0, 1 and 2.
        for (int other = 0; other < tile; ++other) {
            EXPECT_NE(game.ui().picture(game::tile(tile)), game.ui().picture(game::tile(other)))
                << "tiles " << other << " and " << tile << " share a photograph";
        }
    }
}

TEST(StartUp, ShowsAnEmptyLightBlueSelectionBoxAndTheEmptyPictureHoldingNoImage) {
    const WindowlessGame game;
    EXPECT_EQ(game.ui().backColor(SelectionBox), LightBlue);
    EXPECT_EQ(game.ui().picture(SelectionBox), nullptr);
    EXPECT_EQ(game.ui().picture(EmptyPicture), nullptr);
}

TEST(StartUp, ShowsNumberOneNoMissCountNoMessageAndAStoppedClock) {
    WindowlessGame game;
    EXPECT_EQ(game.ui().text(PuzzleNumberBox), "1");
    EXPECT_EQ(game.ui().text(MissCountBox), "");
    EXPECT_EQ(game.ui().caption(MessageLine), "");
    EXPECT_EQ(game.ui().interval(Clock), 0);
    // With an interval of 0 the clock is stopped, so the tick must report that it was not
    // delivered.
    EXPECT_FALSE(game.tick());
    EXPECT_EQ(game.state().selectedTile, 0) << "tile 0 counts as pressed, though the box is empty";
    EXPECT_EQ(game.state().missCount, 0);
}

// Puzzle 1 set right after start-up, with the puzzle-number box still at its "1".
class PuzzleOneSetAfterStartUp : public testing::Test {
protected:
    void SetUp() override {
        // Taken before the click; afterwards it would compare the result of the set-up with
        // itself.
        tilesBefore = tilesAndSelectionBox(ui);
        game.clickButton(SetButton);
    }

    WindowlessGame game;
    // Members are initialised in declaration order, so game has to stay above this reference into
    // it.
    const Operations& ui = game.ui();
    support::Snapshot tilesBefore;
};

TEST_F(PuzzleOneSetAfterStartUp, GivesCellsSevenElevenAndFourteenAndEmptiesTheOtherThirteen) {
    constexpr Pieces given{EmptyCell, EmptyCell, EmptyCell, EmptyCell, EmptyCell, EmptyCell,
                           EmptyCell, 0,         EmptyCell, EmptyCell, EmptyCell, 2,
                           EmptyCell, EmptyCell, 3,         EmptyCell};
    // The position is the cell and the value is the tile: cell 7 holds tile 0, cell 11 tile 2 and
    // cell 14 tile 3.
    EXPECT_EQ(boardPieces(ui), given);
}

TEST_F(PuzzleOneSetAfterStartUp, PutsTheTilesOwnPicturesOnTheGivenCells) {
    const std::array<std::array<int, 2>, 3> cellAndTile{{{7, 0}, {11, 2}, {14, 3}}};
    for (const auto [cell, tile] : cellAndTile) {
        EXPECT_EQ(ui.backColor(boardCell(cell)), TileColours.at(tile)) << "cell " << cell;
        // Two null pictures would compare equal below, so a missing one has to end the test here.
        ASSERT_NE(ui.picture(boardCell(cell)), nullptr) << "cell " << cell;
        // The addresses are compared, so a second copy of the same photograph would fail.
        EXPECT_EQ(ui.picture(boardCell(cell)).get(), ui.picture(game::tile(tile)).get())
            << "cell " << cell << " must share tile " << tile << "'s image";
    }
    for (int i = 0; i < CellCount; ++i) {
        if (i != 7 && i != 11 && i != 14) {
            EXPECT_EQ(ui.backColor(boardCell(i)), EmptyGrey) << "cell " << i;
            // Compared with what the EmptyPicture control holds, so the test follows that control
            // and does not assume a null picture itself.
            EXPECT_EQ(ui.picture(boardCell(i)), ui.picture(EmptyPicture)) << "cell " << i;
        }
    }
}

TEST_F(PuzzleOneSetAfterStartUp, HidesTheAnswerCellsAndLoadsThemWithTheAnswer) {
    expectAnswerHidden(ui);
    // 3 1 2 4 / 2 4 3 1 / 4 2 1 3 / 1 3 4 2, as tiles.
    constexpr Pieces answer{2, 0, 1, 3, 1, 3, 2, 0, 3, 1, 0, 2, 0, 2, 3, 1};
    // A tile is its digit less one, so the first row 3 1 2 4 becomes 2, 0, 1, 3. Cells 7, 11 and
    // 14 hold 0, 2 and 3, in agreement with the given cells.
    EXPECT_EQ(answerPieces(ui), answer);
}

TEST_F(PuzzleOneSetAfterStartUp, ResetsTheMissCountAndTheMessageAndStartsTheClockFromZero) {
    expectFreshCountersAndRunningClock(game);
    // The interval alone does not show that time advances; one tick must bring the text from 0 to
    // 1 second.
    tickTimes(game, 1);
    EXPECT_EQ(ui.text(TimeBox), " 0: 0: 1");
}

TEST_F(PuzzleOneSetAfterStartUp, LeavesTheSelectionTheTilesAndTheNumberAlone) {
    EXPECT_EQ(game.state().selectedTile, 0);
    // Thirteen cells are empty by now, yet the count stays 0 because it is taken on a board click,
    // not on set-up.
    EXPECT_EQ(game.state().emptyCount, 0);
    // changes lists the differences between two snapshots, so an empty list means that nothing
    // moved.
    EXPECT_EQ(changes(tilesBefore, tilesAndSelectionBox(ui)), std::vector<std::string>{});
    EXPECT_EQ(ui.text(PuzzleNumberBox), "1");
}

// A phase of play that puzzle 1 is set from again.
struct PhaseCase {
    const char* phase;
    // A plain function pointer accepts both a named function and a lambda without captures, as the
    // table below uses.
    void (*reach)(WindowlessGame&);

    // GoogleTest prints the parameter with this operator, so a failure names the phase and not raw
    // bytes.
    friend std::ostream& operator<<(std::ostream& out, const PhaseCase& c) {
        return out << c.phase;
    }
};

// Puzzle 1 with two pieces placed, three misses and seven seconds on the clock.
void playPuzzleOneForAWhile(WindowlessGame& game) {
    setPuzzle(game, "1");
    placeAnswer(game, support::emptyCells(game.ui()).at(0));
    // The empty cells are looked up afresh, so at(0) is now the next cell and not the one just
    // filled.
    placeAnswer(game, support::emptyCells(game.ui()).at(0));
    for (int i = 0; i < 3; ++i) {
        // Cell 7 is given in puzzle 1, so a click on it is a miss even when the selected tile is
        // the one it shows.
        game.clickCell(7);
    }
    tickTimes(game, 7);
}

class SettingPuzzleOneAgain : public testing::TestWithParam<PhaseCase> {};

TEST_P(SettingPuzzleOneAgain, DiscardsThePlayAndStartsAFreshGameOnTheGivenCells) {
    WindowlessGame game;
    GetParam().reach(game);
    // Effects recorded on the way to the phase are dropped, so what follows is judged from the
    // set-up onwards.
    game.ui().clearEffects();

    // The number box still holds the \"1\" typed by the phase, so the button alone selects puzzle
    // 1 again.
    game.clickButton(SetButton);

    const Puzzle one = puzzleCatalogue(1).value();
    EXPECT_EQ(boardPieces(game.ui()), piecesOf(one.givenDigits));
    EXPECT_EQ(answerPieces(game.ui()), piecesOf(one.answerDigits));
    expectAnswerHidden(game.ui());
    expectFreshCountersAndRunningClock(game);
    EXPECT_EQ(game.ui().beeps(), 0);

    // The fresh game plays: the clock counts from 0 and a right piece is placed.
    tickTimes(game, 2);
    EXPECT_EQ(game.ui().text(TimeBox), " 0: 0: 2");
    const int cell = support::emptyCells(game.ui()).at(0);
    placeAnswer(game, cell);
    // The hidden answer cells keep their pieces, which lets the test read the right tile from
    // them.
    EXPECT_EQ(boardPieces(game.ui()).at(cell), support::answerTile(game.ui(), cell));
    EXPECT_EQ(game.state().missCount, 0);
    EXPECT_EQ(game.ui().beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, SettingPuzzleOneAgain,
    testing::Values(PhaseCase{"in the middle of a game", playPuzzleOneForAWhile},
                    PhaseCase{"after a loss",
                              [](WindowlessGame& game) {
                                  setPuzzle(game, "1");
                                  tickTimes(game, 4);
                                  // Uses up the whole miss limit on a given cell, so the board
                                  // keeps its empty cells when the game is lost.
                                  for (int i = 0; i < MissLimit; ++i) {
                                      game.clickCell(7);
                                  }
                                  // A failed ASSERT leaves just this lambda; the test body that
                                  // called it carries on and may report more failures.
                                  ASSERT_EQ(game.ui().caption(MessageLine), FailureMessage);
                              }},
                    PhaseCase{"after a win",
                              [](WindowlessGame& game) {
                                  setPuzzle(game, "1");
                                  tickTimes(game, 4);
                                  // The range is evaluated once, so the loop walks the thirteen
                                  // cells that were empty before the first placement.
                                  for (const int cell : support::emptyCells(game.ui())) {
                                      placeAnswer(game, cell);
                                  }
                                  // The four ticks above are the time the message must carry,
                                  // which confirms that the game was won and not merely filled.
                                  ASSERT_EQ(game.ui().caption(MessageLine),
                                            successMessage(" 0: 0: 4"));
                              }},
                    PhaseCase{"while the answer is shown", [](WindowlessGame& game) {
                                  playPuzzleOneForAWhile(game);
                                  game.clickButton(AnswerButton);
                                  // Confirms that the answer covers the board, otherwise the later
                                  // check that set-up hides it would prove nothing.
                                  ASSERT_TRUE(game.ui().visible(answerCell(0)));
                              }}));

TEST(SettingAnotherPuzzle, ReplacesTheBoardAndTheAnswerOfTheOneBeingPlayed) {
    WindowlessGame game;
    // Misses, placed pieces and elapsed time are left over on purpose, so the checks below can
    // tell a reset from values that were already fresh.
    playPuzzleOneForAWhile(game);
    setPuzzle(game, "2");
    const Puzzle two = puzzleCatalogue(2).value();
    EXPECT_EQ(boardPieces(game.ui()), piecesOf(two.givenDigits));
    EXPECT_EQ(answerPieces(game.ui()), piecesOf(two.answerDigits));
    expectFreshCountersAndRunningClock(game);
}

TEST(SettingAPuzzle, KeepsTheChosenPieceInTheSelectionBoxForTheNextGame) {
    WindowlessGame game;
    setPuzzle(game, "1");
    game.clickTile(2);
    game.clickCell(emptyCellWhereAnswer(game.ui(), 2));
    // Puzzle 1 leaves 16 - 3 = 13 cells empty, and the right piece just placed makes it 12.
    ASSERT_EQ(game.state().emptyCount, 12);
    const auto before = tilesAndSelectionBox(game.ui());

    setPuzzle(game, "2");

    EXPECT_EQ(changes(before, tilesAndSelectionBox(game.ui())), std::vector<std::string>{});
    EXPECT_EQ(game.state().selectedTile, 2);
    EXPECT_EQ(game.state().emptyCount, 12) << "only a board click counts the empty cells";
    // The piece in the box is played without choosing it again.
    const int cell = emptyCellWhereAnswer(game.ui(), 2);
    // No tile is clicked in between, so a correct placement here proves that the selection itself
    // survived, not just its picture.
    game.clickCell(cell);
    EXPECT_EQ(boardPieces(game.ui()).at(cell), 2);
    EXPECT_EQ(game.ui().beeps(), 0);
}

// What the player typed into the puzzle-number box, and how a failing test names it.
struct TypedCase {
    // An owning string with its own length, because some texts contain a NUL byte or are built at
    // run time.
    std::string typed;
    const char* name;

    friend std::ostream& operator<<(std::ostream& out, const TypedCase& c) { return out << c.name; }
};

struct SelectCase {
    const char* typed;
    int puzzle;

    friend std::ostream& operator<<(std::ostream& out, const SelectCase& c) {
        return out << '"' << c.typed << "\" selects " << c.puzzle;
    }
};

class TypingTheNumber : public testing::TestWithParam<SelectCase> {};

TEST_P(TypingTheNumber, SetsThePuzzleItReadsAs) {
    WindowlessGame game;
    setPuzzle(game, GetParam().typed);
    const Puzzle puzzle = puzzleCatalogue(GetParam().puzzle).value();
    EXPECT_EQ(boardPieces(game.ui()), piecesOf(puzzle.givenDigits));
    EXPECT_EQ(answerPieces(game.ui()), piecesOf(puzzle.answerDigits));
    expectAnswerHidden(game.ui());
    // Reading the number must not rewrite the box: full-width digits stay full-width and \"005\"
    // keeps its zeros.
    EXPECT_EQ(game.ui().text(PuzzleNumberBox), GetParam().typed)
        << "set-up leaves the typed text as it is";
}

// Full-width digits and stops, surrounding spaces, a plus sign, leading zeros and a zero fraction
// are accepted, also mixed: a full-width 1 before a plain 0 reads as 10.
INSTANTIATE_TEST_SUITE_P(Texts, TypingTheNumber,
                         testing::Values(SelectCase{"１０", 10}, SelectCase{"\u3000３\u3000", 3},
                                         SelectCase{"  7  ", 7}, SelectCase{"+2", 2},
                                         SelectCase{"005", 5}, SelectCase{"8.0", 8},
                                         SelectCase{"９．", 9}, SelectCase{"１0", 10}));

// Texts that select no puzzle: numbers outside the catalogue, and texts that are no number.
class SettingWithoutAPuzzle : public testing::TestWithParam<TypedCase> {
protected:
    // Sets the typed text, after recording the board, the answer and the tiles.
    void setTyped() {
        board = boardAndAnswer(game.ui());
        tiles = tilesAndSelectionBox(game.ui());
        selected = game.state().selectedTile;
        game.type(PuzzleNumberBox, GetParam().typed);
        // Cleared after typing and right before the click, so the effects hold the writes of the
        // set-up alone.
        game.ui().clearEffects();
        game.clickButton(SetButton);
    }

    // Steps 1 to 4 took effect, and nothing else was written.
    void expectOnlyCountersAndClockReset() {
        expectFreshCountersAndRunningClock(game);
        // An extra write, a missing one or a changed order fails here, even if the final values
        // look right.
        EXPECT_EQ(described(game.ui().effects()), StartedClockWrites);
        EXPECT_EQ(changes(board, boardAndAnswer(game.ui())), std::vector<std::string>{});
        EXPECT_EQ(changes(tiles, tilesAndSelectionBox(game.ui())), std::vector<std::string>{});
        EXPECT_EQ(game.state().selectedTile, selected);
        EXPECT_EQ(game.ui().text(PuzzleNumberBox), GetParam().typed);
        // Comes last, because the tick alters the time that the checks above expect at zero.
        tickTimes(game, 1);
        EXPECT_EQ(game.ui().text(TimeBox), " 0: 0: 1");
    }

    WindowlessGame game;
    support::Snapshot board;
    support::Snapshot tiles;
    int selected = 0;
};

TEST_P(SettingWithoutAPuzzle,
       RightAfterStartUpStartsTheClockAndLeavesTheAnswerCellsCoveringTheBoard) {
    // Moves the selection off its start value 0, so a set-up that wrongly reset it would be
    // noticed.
    game.clickTile(1);
    setTyped();
    expectOnlyCountersAndClockReset();
    // Start-up shows the answer cells, and without a puzzle nothing hides them.
    EXPECT_TRUE(game.ui().visible(answerCell(0)));
}

TEST_P(SettingWithoutAPuzzle, MidGameResetsCountersAndClockAndLetsTheOldPuzzlePlayOn) {
    playPuzzleOneForAWhile(game);
    game.clickTile(3);
    // Makes sure there are misses to reset; with none, the zero expected later would hold anyway.
    ASSERT_EQ(game.state().missCount, 3);
    setTyped();
    expectOnlyCountersAndClockReset();

    // Still puzzle 1, against its old answer: a right piece goes down, a wrong
    // one counts from 0.
    const int cell = support::emptyCells(game.ui()).at(0);
    placeAnswer(game, cell);
    EXPECT_EQ(boardPieces(game.ui()).at(cell), support::answerTile(game.ui(), cell));
    // The cell is filled now, so the same click is a miss. The count reads 1 and not 4, as the
    // three earlier misses were reset.
    game.clickCell(cell);
    EXPECT_EQ(game.ui().text(MissCountBox), "1");
}

// 0 and 11 lie just outside the catalogue. 2.5 and 1.0000001 show that a fraction is neither cut
// off nor rounded to a nearby puzzle.
INSTANTIATE_TEST_SUITE_P(NumbersWithoutAPuzzle, SettingWithoutAPuzzle,
                         testing::Values(TypedCase{"0", "0"}, TypedCase{"11", "11"},
                                         TypedCase{"100", "100"}, TypedCase{"2.5", "2.5"},
                                         TypedCase{"-1", "-1"}, TypedCase{"１１", "full-width 11"},
                                         TypedCase{"1.0000001", "1.0000001"}));

// The NUL text needs an explicit length, as a bare literal would end at its first byte. The
// literal with FF and FE is split before the 1, which would otherwise be read as another digit of
// the hex escape.
INSTANTIATE_TEST_SUITE_P(
    TextsThatAreNoNumber, SettingWithoutAPuzzle,
    testing::Values(TypedCase{"", "empty"}, TypedCase{"   ", "blanks"},
                    TypedCase{"\u3000\u3000", "ideographic spaces"}, TypedCase{"abc", "letters"},
                    TypedCase{"1.2.3", "two full stops"}, TypedCase{"--1", "two minus signs"},
                    TypedCase{"nan", "nan"}, TypedCase{"inf", "inf"},
                    TypedCase{"1e3", "an exponent"}, TypedCase{"\U0001F426", "an emoji"},
                    TypedCase{std::string(10000, '7'), "10,000 digits"},
                    TypedCase{std::string(10000, 'x'), "10,000 letters"},
                    TypedCase{std::string{"1\x01\x7f", 3}, "control characters"},
                    TypedCase{std::string{"\0", 1}, "a NUL character"},
                    TypedCase{"\xEF\xBC", "a cut-off full-width digit"},
                    TypedCase{"\xFF\xFE"
                              "1",
                              "bytes that are no UTF-8"},
                    TypedCase{"1\xE3\x80", "a cut-off ideographic space"}));

TEST(SettingWithoutAPuzzleAfterALoss, StartsTheClockOnTheLostBoardAndCountsMissesAfresh) {
    WindowlessGame game;
    setPuzzle(game, "1");
    for (int i = 0; i < MissLimit; ++i) {
        game.clickCell(7);
    }
    ASSERT_EQ(game.ui().caption(MessageLine), FailureMessage);
    // Taken after the loss, so it records the lost board that the next set-up must leave
    // untouched.
    const auto board = boardAndAnswer(game.ui());

    setPuzzle(game, "11");

    expectFreshCountersAndRunningClock(game);
    EXPECT_EQ(changes(board, boardAndAnswer(game.ui())), std::vector<std::string>{});
    // The click that was a miss before the loss must count again, from 1, with the reminder still
    // in place of the failure message.
    game.clickCell(7);
    EXPECT_EQ(game.ui().text(MissCountBox), "1") << "misses count again after the reset";
    EXPECT_EQ(game.ui().caption(MessageLine), MissLimitReminder);
}

} // namespace
} // namespace game
