// The invariant checker finds every state the game cannot reach, and playing notes the set-ups.
#include "game/clock.h"
#include "game/layout.h"
#include "game/messages.h"
#include "game/rules.h"
#include "game/windowless.h"
#include "tests/support/game/invariants.h"
#include "tests/support/game/play_windowless.h"
#include "tests/support/game/windowless_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace game::support {
namespace {

// A game with puzzle 1 set and one piece placed, or a game right after start-up.
enum class Base : std::uint8_t { PuzzleOneInPlay, StartUp };

// One row of the checker's table: a state reached by play, a change written straight into the
// controls, the state or the history, and a piece of the line that breaches() must then give.
// Going round the events is what makes these states possible at all.
struct Corruption {
    // Printed by the operator below, so it is how a failing row is told from the others.
    const char* what;
    Base base;
    // Takes the history as well as the game, because a row may falsify either: the failed set-up
    // row leaves the game alone and changes only the flags.
    std::function<void(WindowlessGame&, History&)> corrupt;
    // A fragment searched for with find, not the whole line, so a row can leave out parts that
    // vary, as "are still empty" leaves out the cell numbers. Keep it long enough to fit one
    // invariant only; an empty string would match whatever was reported.
    const char* reported;

    // GoogleTest prints a parameter through this operator; without it a failure would show the
    // struct as raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Corruption& c) {
        return out << c.what;
    }
};

// An image of the bird of prey that is not the one the window made for it.
struct AnotherBirdOfPrey final : Image {
    // Gives the same name as the real image, so a comparison by name finds no difference and only
    // the identity of the object can tell the two apart.
    [[nodiscard]] std::string_view assetName() const override { return assets::BirdOfPrey; }
};

// Reads what the tile control shows now, not a fixed table, so a row that has already changed the
// tile gets the changed picture. The parameter hides the function tile(), hence the qualified
// call.
Picture tilePicture(const WindowlessGame& game, int tile) {
    return game.ui().picture(game::tile(tile));
}

// Reads the live control too: for tile 0 it gives 0x000000FF, the value the first row of the table
// expects to see on cell 0.
Colour tileColour(const WindowlessGame& game, int tile) {
    return game.ui().backColor(game::tile(tile));
}

// Puts a tile's piece on a board cell without a click, so the miss count, the message and the
// clock stay as they were. Colour and picture go together because the checker ties them: setting
// only one would report a mismatch between them instead of the breach the row is after.
void paint(WindowlessGame& game, int cell, int tile) {
    game.ui().setBackColor(boardCell(cell), tileColour(game, tile));
    game.ui().setPicture(boardCell(cell), tilePicture(game, tile));
}

class TheInvariantChecker : public testing::TestWithParam<Corruption> {};

// Plays to the base state, makes sure it has no breach, corrupts it and looks for the expected
// line. Further lines are allowed, since one change can break several invariants at once.
TEST_P(TheInvariantChecker, ReportsAStateTheGameCannotReach) {
    WindowlessGame game;
    History history;
    // StartUp rows skip the play, so they begin with both history flags false.
    if (GetParam().base == Base::PuzzleOneInPlay) {
        // The set-up goes through play() and not straight into the state, so that the history
        // notes it; otherwise the loaded board would contradict the flags.
        play(SetPuzzle{1}, game, history);
        // Cell 1's answer is the piece of tile 0.
        play(ClickTile{0}, game, history);
        // The tile must be clicked before the cell. As the piece is the right one, the miss count
        // stays 0, which the rows expecting "missCount is 0" and a box text of "0" rely on.
        play(ClickCell{1}, game, history);
    }
    // Without this control run, a line already reported for the untouched game could make a row
    // pass although its corruption went unnoticed.
    const auto before = breaches(game.ui(), game.state(), history);
    // ASSERT and not EXPECT: it leaves the test here, as a result from a base state that is
    // already broken would mean nothing.
    ASSERT_TRUE(before.empty()) << "before the corruption:" << listed(before);

    GetParam().corrupt(game, history);

    const auto found = breaches(game.ui(), game.state(), history);
    // On an empty list any_of gives false, so a checker that finds nothing fails the row.
    const bool reported = std::any_of(found.begin(), found.end(), [](const std::string& line) {
        return line.find(GetParam().reported) != std::string::npos;
    });
    EXPECT_TRUE(reported) << "expected a line with: " << GetParam().reported
                          << "\nbut the checker found:" << listed(found);
}

// Puzzle 1's answer, by tile: row 0 is 2 0 1 3, row 1 is 1 3 2 0; cells 7, 11
// and 14 are given; cell 0 is empty and its answer is tile 2's piece.
INSTANTIATE_TEST_SUITE_P(
    Corruptions, TheInvariantChecker,
    testing::Values(
        Corruption{"a piece the answer does not hold", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { paint(g, 0, 0); },
                   "board cell 0 background is 0x000000FF, but its answer cell holds 0x0000FFFF"},
        Corruption{
            "a piece with another tile's picture", Base::PuzzleOneInPlay,
            [](WindowlessGame& g, History&) { g.ui().setPicture(boardCell(7), tilePicture(g, 1)); },
            "board cell 7 picture is owl, but its colour is that of tile 0"},
        Corruption{
            "an empty cell showing a picture", Base::PuzzleOneInPlay,
            [](WindowlessGame& g, History&) { g.ui().setPicture(boardCell(0), tilePicture(g, 2)); },
            "board cell 0 picture is crested-kingfisher, but the cell is empty"},
        Corruption{
            "a cell in the default colour after a set-up", Base::PuzzleOneInPlay,
            [](WindowlessGame& g, History&) { g.ui().setBackColor(boardCell(0), DefaultColour); },
            "board cell 0 background is default, but a puzzle has been loaded"},
        Corruption{
            "a cell in a colour no piece has", Base::PuzzleOneInPlay,
            [](WindowlessGame& g, History&) { g.ui().setBackColor(boardCell(0), 0x00FFC0C0); },
            "board cell 0 background is 0x00FFC0C0, which is neither EmptyGrey nor"},
        Corruption{"a full board that is not the answer", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) {
                       // The list of empty cells is fetched once, before the first cell is
                       // painted. Cell 1 was filled during the play, so it is not in it.
                       for (const int cell : emptyCells(g.ui())) {
                           paint(g, cell, answerTile(g.ui(), cell));
                       }
                       // Swaps the right pieces of cells 0 and 1: row 0 goes from 2 0 1 3 to 0 2 1
                       // 3. The board stays full and exactly two cells differ, which is why the
                       // expected line names cells 0 and 1.
                       paint(g, 0, 0);
                       paint(g, 1, 2);
                   },
                   "the board is full but not solved: cells 0, 1 differ from the answer"},
        Corruption{"more misses than the limit", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) {
                       // One past the limit of 10. The box is given the same number, so box and
                       // count still agree and the range is what is wrong.
                       g.state().missCount = 11;
                       g.ui().setText(MissCountBox, "11");
                   },
                   "missCount is 11, but it stays within 0 to 10"},
        Corruption{"ten misses with the game still running", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) {
                       // Ten is still within the range, so only the clock, left running here,
                       // gives the state away.
                       g.state().missCount = MissLimit;
                       g.ui().setText(MissCountBox, "10");
                   },
                   "missCount is 10, but the clock still runs: the tenth miss ends the game"},
        Corruption{"a miss count the box does not show", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { g.state().missCount = 3; },
                   "miss-count box text is \"0\", but missCount is 3"},
        Corruption{"a clock that wrapped past 32767", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) {
                       // The value a 16-bit count takes when 32767 wraps by one. The count comes
                       // first, since the time text is made from it and the box from that text;
                       // all three then agree and only the sign is wrong.
                       g.state().elapsedSeconds = std::numeric_limits<std::int16_t>::min();
                       g.state().timeText = formatTime(g.state().elapsedSeconds);
                       g.ui().setText(TimeBox, g.state().timeText);
                   },
                   "elapsedSeconds is -32768, but the clock counts up from 0"},
        Corruption{"a time text out of step with the count", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { g.state().elapsedSeconds = 5; },
                   "timeText is \" 0: 0: 0\", but elapsedSeconds 5 gives \" 0: 0: 5\""},
        Corruption{"a running clock with a stale time in the time box", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { g.ui().setText(TimeBox, " 0: 0: 7"); },
                   "time box text is \" 0: 0: 7\", but the clock's time text is \" 0: 0: 0\""},
        Corruption{"an interval the game never sets", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { g.ui().setInterval(Clock, 100); },
                   "clock interval is 100, but the clock is either stopped (0) or ticking"},
        Corruption{"a stopped clock while the reminder shows", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { g.ui().setInterval(Clock, 0); },
                   "but the clock has stopped, which only a win or the tenth miss does"},
        Corruption{"a message the game never shows", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { g.ui().setCaption(MessageLine, "やり直し"); },
                   "message line caption is \"やり直し\", which is none of the game's messages"},
        Corruption{"a success message with a time the clock cannot show", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) {
                       // Has the shape of a time text, but its last two numbers are 99, and a
                       // count of seconds carries over into the next place before that.
                       g.ui().setCaption(MessageLine, successMessage(" 9: 99: 99"));
                   },
                   "whose time is no time text of the clock"},
        Corruption{"a success message on a board with empty cells", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) {
                       // The message carries the clock's own time text, so its time is valid. With
                       // cells 7, 11 and 14 given and cell 1 placed, twelve cells are still empty,
                       // and that is the contradiction.
                       g.ui().setCaption(MessageLine, successMessage(g.state().timeText));
                       // Stopped as after a win, so that the clock fits the message.
                       g.ui().setInterval(Clock, 0);
                   },
                   "are still empty"},
        Corruption{"a win that leaves the time in the time box", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) {
                       // Completes the board with the right pieces, so unlike the row with swapped
                       // pieces this one is truly solved.
                       for (const int cell : emptyCells(g.ui())) {
                           paint(g, cell, answerTile(g.ui(), cell));
                       }
                       // Nothing here touches the time box, which goes on showing " 0: 0: 0"; that
                       // leftover is what the row wants reported.
                       g.ui().setCaption(MessageLine, successMessage(g.state().timeText));
                       g.ui().setInterval(Clock, 0);
                   },
                   "but time box text is \" 0: 0: 0\", which the win and every later board click"},
        Corruption{"a failure message before the tenth miss", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) {
                       // The base play made no miss, so the count is 0 while the message speaks of
                       // ten. The clock is stopped to match the message.
                       g.ui().setCaption(MessageLine, FailureMessage);
                       g.ui().setInterval(Clock, 0);
                   },
                   "お手つきを１０回したのでやり直しです。\", but missCount is 0"},
        Corruption{"answer cells not shown together", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { g.ui().setVisible(answerCell(4), true); },
                   "answer cell 4 visible differs from answer cell 0 visible"},
        Corruption{"an answer that repeats a piece in a row", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) {
                       // Row 0 of the answer turns from 2 0 1 3 into 0 0 1 3. Colour and picture
                       // both change, so the answer cell is still a proper piece, only a repeated
                       // one.
                       g.ui().setBackColor(answerCell(0), tileColour(g, 0));
                       g.ui().setPicture(answerCell(0), tilePicture(g, 0));
                   },
                   "the answer repeats a piece in row 0"},
        Corruption{
            "a selection box in a colour no tile has", Base::PuzzleOneInPlay,
            [](WindowlessGame& g, History&) { g.ui().setBackColor(SelectionBox, EmptyGrey); },
            "which is neither the selection box's own colour nor a tile's"},
        Corruption{"a tile that changed its colour", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { g.ui().setBackColor(tile(3), EmptyGrey); },
                   "tile 3 background is 0x00C0C0C0, but the tile's colour is 0x00008000"},
        Corruption{
            "a tile showing another tile's picture", Base::PuzzleOneInPlay,
            [](WindowlessGame& g, History&) { g.ui().setPicture(tile(2), tilePicture(g, 1)); },
            "tile 2 picture is owl, but the tile's picture is crested-kingfisher"},
        Corruption{
            "a tile whose picture is another image of its own bird", Base::PuzzleOneInPlay,
            [](WindowlessGame& g, History&) {
                // A new object with the old name. Board cell 1 got its picture when the piece was
                // placed and keeps that earlier image, so it no longer matches the one tile 0 now
                // shows.
                g.ui().setPicture(tile(0), std::make_shared<AnotherBirdOfPrey>());
            },
            "board cell 1 picture is bird-of-prey (another image), but its colour is that of "
            "tile 0"},
        Corruption{"a pressed member that is no tile", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { g.state().selectedTile = 5; },
                   "selectedTile is 5, which names neither a tile nor the selection box"},
        Corruption{"a set-up that should have loaded a puzzle but did not", Base::StartUp,
                   [](WindowlessGame&, History& h) {
                       // The game stays as it started and only the history claims a loaded puzzle,
                       // as after a set-up that silently failed. Both flags are set because a
                       // puzzle is loaded only by a set-up.
                       h.setUp = true;
                       h.puzzleLoaded = true;
                   },
                   "board cell 0 background is default, but a puzzle has been loaded"},
        Corruption{
            "a cell painted before any puzzle", Base::StartUp,
            [](WindowlessGame& g, History&) { g.ui().setBackColor(boardCell(3), EmptyGrey); },
            "board cell 3 background is 0x00C0C0C0, but no puzzle has been loaded"},
        Corruption{
            "a miss count shown before any set-up", Base::StartUp,
            [](WindowlessGame& g, History&) { g.ui().setText(MissCountBox, "0"); },
            "miss-count box text is \"0\", but no puzzle has been set, so it is still empty"},
        Corruption{"a clock that ticked before any set-up", Base::StartUp,
                   [](WindowlessGame& g, History&) { g.ui().setInterval(Clock, ClockInterval); },
                   "clock interval is 1000, but no puzzle has been set"}));

// The history is what tells the checker whether a board is due; it must follow
// the set-ups exactly.
struct HistoryCase {
    const char* what;
    // Played in this order from a fresh game; a text has to be typed before the button that reads
    // it is clicked.
    std::vector<Action> actions;
    // The flags in the order setUp, puzzleLoaded.
    History expected;

    friend std::ostream& operator<<(std::ostream& out, const HistoryCase& c) {
        return out << c.what;
    }
};

// A fixture of its own, because a parameterised suite takes one parameter type and these rows are
// not corruptions.
class ApplyingEvents : public testing::TestWithParam<HistoryCase> {};

// Compares both flags with the row, then runs the checker on the result. The second step ties the
// flags to the real board: a puzzle noted but not loaded, or loaded but not noted, would come out
// as a breach.
TEST_P(ApplyingEvents, NotesWhetherASetUpRanAndWhetherOneLoadedAPuzzle) {
    WindowlessGame game;
    History history;
    for (const Action& action : GetParam().actions) {
        play(action, game, history);
    }
    // EXPECT lets the test go on, so one run shows both flags and the breaches together.
    EXPECT_EQ(history.setUp, GetParam().expected.setUp);
    EXPECT_EQ(history.puzzleLoaded, GetParam().expected.puzzleLoaded);
    const auto found = breaches(game.ui(), game.state(), history);
    EXPECT_TRUE(found.empty()) << listed(found);
}

// The rows cover no set-up, a set-up without a puzzle and a set-up with one; a puzzle without a
// set-up cannot occur. In the last row puzzle 3 loads and 12 does not, yet puzzleLoaded stays
// true: the flag tells whether any set-up so far loaded a puzzle, not whether the latest did.
INSTANTIATE_TEST_SUITE_P(
    SetUps, ApplyingEvents,
    testing::Values(
        HistoryCase{"no set-up",
                    {ClickButton{UpButton}, ClickButton{AnswerButton}, ClickCell{0}},
                    {false, false}},
        HistoryCase{"a number without a puzzle", {SetPuzzle{PuzzleCount + 1}}, {true, false}},
        HistoryCase{"puzzle 0", {SetPuzzle{0}}, {true, false}},
        HistoryCase{"the last puzzle", {SetPuzzle{PuzzleCount}}, {true, true}},
        HistoryCase{
            "a full-width number typed", {TypeText{"１０"}, ClickButton{SetButton}}, {true, true}},
        HistoryCase{"letters typed", {TypeText{"abc"}, ClickButton{SetButton}}, {true, false}},
        HistoryCase{
            "the stepper to 2", {ClickButton{UpButton}, ClickButton{SetButton}}, {true, true}},
        HistoryCase{
            "a puzzle, then a number without one", {SetPuzzle{3}, SetPuzzle{12}}, {true, true}}));

} // namespace
} // namespace game::support
