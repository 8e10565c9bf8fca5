// Whole games played with the keyboard alone on the real window: keys sent to the window reach
// the control with the focus.
#include "game/messages.h"
#include "tests/support/window/window_driver.h"
#include "window/widgets/picture_box.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace window::testing {
namespace {

using game::ControlId;

// Each test gets its own driver, and with it a window in its start-up state. The helpers build on
// the focus that the steps before them left, so their order matters.
class PlayingWithTheKeyboard : public ::testing::Test {
protected:
    // The window has to be active before a control in it can hold the keyboard focus.
    void SetUp() override { driver.activate(); }

    // Throws instead of using an ASSERT, which works only in functions returning void. The
    // exception still fails the test.
    ControlId focused() {
        const auto focus = driver.focusedControl();
        if (!focus) {
            throw std::logic_error("no control has the focus");
        }
        return *focus;
    }

    // From the first board cell, where the focus starts: Tab to the set button and Enter.
    void setPuzzleOneByKeys() {
        // A failed ASSERT in a helper leaves only the helper, and the test goes on, so the focus
        // is checked at each step to show where things first went wrong.
        ASSERT_EQ(focused(), ControlId(game::boardCell(0)));
        driver.pressKey(Qt::Key_Tab);
        ASSERT_EQ(focused(), ControlId(game::SetButton));
        driver.pressKey(Qt::Key_Return);
        // The reminder in the message line is the sign that the puzzle was really set.
        ASSERT_EQ(ui().caption(game::MessageLine), game::MissLimitReminder);
    }

    // Walks the focus with the arrow keys from the board cell (or the answer
    // cell over it) that has it to board cell `cell`.
    void walkTo(int cell) {
        // Only on these cells does the index stand for a place on the board; on a tile it would be
        // taken for a cell of the top row.
        ASSERT_TRUE(game::isBoardCell(focused()) || game::isAnswerCell(focused()))
            << game::controlName(focused());
        // The walk ends on the board cell itself. Standing on the answer cell over it does not
        // count as having arrived.
        for (int steps = 0; focused() != ControlId(game::boardCell(cell)); ++steps) {
            // The farthest corner is three rows and three columns away, six steps, so a limit of
            // eight is never met by a working walk and stops one that would go on for ever.
            ASSERT_LT(steps, 8) << "the arrows never reach cell " << cell;
            const int at = focused().index;
            // index / 4 is the row and index % 4 the column, and the row is put right first. From
            // cell 12 to cell 7 that is Up twice, to 8 and 4, then Right three times, to 5, 6 and
            // 7.
            if (at / 4 != cell / 4) {
                driver.pressKey(at / 4 < cell / 4 ? Qt::Key_Down : Qt::Key_Up);
            } else {
                driver.pressKey(at % 4 < cell % 4 ? Qt::Key_Right : Qt::Key_Left);
            }
        }
    }

    // The digit key of the tile whose piece the answer holds for a cell.
    Qt::Key digitForCell(int cell) {
        // Tiles count from 0 and the digit keys from 1, and Qt numbers the digit keys in a row:
        // tile 2 gives Key_3.
        return static_cast<Qt::Key>(Qt::Key_1 + driver.answerTile(cell));
    }

    // Any digit but the right one.
    Qt::Key wrongDigitForCell(int cell) {
        return digitForCell(cell) == Qt::Key_1 ? Qt::Key_2 : Qt::Key_1;
    }

    game::Operations& ui() { return driver.ui(); }

    WindowDriver driver;
};

TEST_F(PlayingWithTheKeyboard, SolvesPuzzleOneToTheSuccessMessageWithoutTheMouse) {
    setPuzzleOneByKeys();
    driver.pressKey(Qt::Key_Tab);
    ASSERT_EQ(focused(), ControlId(game::tile(0)));
    // Up from the first tile leads to the bottom row's first cell, which gives walkTo() a board
    // cell to start from.
    driver.pressKey(Qt::Key_Up);
    ASSERT_EQ(focused(), ControlId(game::boardCell(12)));
    // Each tick is one second of game time, so these make the " 0: 0: 42" of the success message
    // below.
    for (int i = 0; i < 42; ++i) {
        ASSERT_TRUE(driver.tick());
    }
    // Space, Enter and the keypad's Enter each place a piece.
    const Qt::Key placingKeys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    int placed = 0;
    for (int cell = 0; cell < game::CellCount; ++cell) {
        // Cells with another background were given by the puzzle, and pressing one of them would
        // be a miss.
        if (ui().backColor(game::boardCell(cell)) != game::EmptyGrey) {
            continue;
        }
        walkTo(cell);
        driver.pressKey(digitForCell(cell));
        ASSERT_EQ(focused(), ControlId(game::boardCell(cell))) << "the digit keeps the focus";
        // The count picks the key in turn, so over the 13 pieces Space places five and the other
        // two keys four each.
        driver.pressKey(placingKeys[placed++ % 3]);
        ASSERT_NE(ui().backColor(game::boardCell(cell)), game::EmptyGrey) << cell;
        // Subtracting Key_1 turns the digit back into the tile's index, whose picture the cell
        // must now show.
        ASSERT_EQ(ui().picture(game::boardCell(cell)),
                  ui().picture(game::tile(digitForCell(cell) - Qt::Key_1)))
            << cell;
    }
    // Guards against a loop that found no empty cells and so checked nothing.
    EXPECT_EQ(placed, 13);
    EXPECT_EQ(ui().caption(game::MessageLine), game::successMessage(" 0: 0: 42"));
    EXPECT_FALSE(driver.mainWindow().clock()->isActive());
    // A miss beeps too, so one beep together with a miss count of "0" means that the beep came
    // from the success.
    EXPECT_EQ(driver.beeps(), 1);
    EXPECT_EQ(ui().text(game::MissCountBox), "0");
}

TEST_F(PlayingWithTheKeyboard, CountsAMissForAWrongPieceAndForAGivenCell) {
    setPuzzleOneByKeys();
    driver.pressKey(Qt::Key_Tab);
    driver.pressKey(Qt::Key_Up);
    walkTo(0);
    driver.pressKey(wrongDigitForCell(0));
    driver.pressKey(Qt::Key_Space);
    // A wrong piece is not left on the board: the cell stays empty and only the count and the beep
    // tell of it.
    EXPECT_EQ(ui().backColor(game::boardCell(0)), game::EmptyGrey);
    EXPECT_EQ(ui().text(game::MissCountBox), "1");
    EXPECT_EQ(driver.beeps(), 1);

    walkTo(7); // given in puzzle one
    // The tile chosen for cell 0 is still chosen, but on a given cell it does not matter which one
    // it is.
    driver.pressKey(Qt::Key_Return);
    EXPECT_EQ(ui().text(game::MissCountBox), "2");
    EXPECT_EQ(driver.beeps(), 2);
}

TEST_F(PlayingWithTheKeyboard, PressesOnceForAHeldKey) {
    setPuzzleOneByKeys();
    driver.pressKey(Qt::Key_Tab);
    driver.pressKey(Qt::Key_Up);
    walkTo(7); // given: every press there is a miss
    // The events go straight to the cell, since the test needs to set the auto-repeat flag on them
    // itself.
    QWidget* cell = driver.mainWindow().control(game::boardCell(7));
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(cell, &first);
    for (int i = 0; i < 5; ++i) {
        // The last argument marks the event as an auto-repeat, as the system sends while a key is
        // held down.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                         true);
        QApplication::sendEvent(cell, &repeat);
    }
    // Were the repeats taken as presses, the count would be 6.
    EXPECT_EQ(ui().text(game::MissCountBox), "1");
}

TEST_F(PlayingWithTheKeyboard, CannotPlaceWhileTheAnswerIsShownAsTheMouseCannot) {
    setPuzzleOneByKeys();
    for (int i = 0; i < 5; ++i) {
        driver.pressKey(Qt::Key_Tab); // the four tiles, then past the hidden answer cell
    }
    ASSERT_EQ(focused(), ControlId(game::AnswerButton));
    driver.pressKey(Qt::Key_Return);
    ASSERT_TRUE(ui().visible(game::answerCell(0)));
    // The answer cells are visible now and so back in the Tab order; going backwards from the
    // button reaches one at once.
    driver.pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), ControlId(game::answerCell(0)));
    // The arrows lead to board cells even while answer cells cover them, so a covered cell can
    // have the focus.
    walkTo(4);
    driver.pressKey(digitForCell(4));
    const game::Colour chosen = ui().backColor(game::SelectionBox);
    // The answer cell has the colour of the right tile, so this also shows that the right piece is
    // ready to be placed.
    EXPECT_EQ(chosen, ui().backColor(game::answerCell(4))) << "a tile is still chosen";
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        driver.pressKey(key);
    }
    // With the right piece chosen, a press that got through would fill the cell and not count as a
    // miss, so the colour is the check that matters here.
    EXPECT_EQ(ui().backColor(game::boardCell(4)), game::EmptyGrey);
    EXPECT_EQ(ui().text(game::MissCountBox), "0");
    EXPECT_EQ(driver.beeps(), 0);

    driver.click(game::AnswerButton);
    ASSERT_FALSE(ui().visible(game::answerCell(4)));
    // The click on the button may have moved the focus, so it is put back on the cell.
    driver.view().pictureBox(game::boardCell(4))->focusByKeyboard();
    driver.pressKey(Qt::Key_Space);
    // The same piece on the same cell is now placed, so it was the shown answer that held it back
    // before.
    EXPECT_EQ(ui().backColor(game::boardCell(4)), chosen);
}

TEST_F(PlayingWithTheKeyboard, ChoosesATileByItsDigitFromTheBoardOrTheTileRowAndBySpaceOnIt) {
    ASSERT_EQ(focused(), ControlId(game::boardCell(0)));
    driver.pressKey(Qt::Key_3);
    EXPECT_EQ(driver.mainWindow().state().selectedTile, 2);
    EXPECT_EQ(ui().picture(game::SelectionBox), ui().picture(game::tile(2)));
    // From the board a digit leaves the focus where it is, so that the piece can be placed at
    // once. From the tile row, below, the focus moves along.
    EXPECT_EQ(focused(), ControlId(game::boardCell(0)));

    driver.view().pictureBox(game::tile(0))->focusByKeyboard();
    // The keypad modifier only tells where the key sits, so unlike Control it does not stop the
    // digit from choosing.
    driver.pressKey(Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(ui().backColor(game::SelectionBox), ui().backColor(game::tile(3)));
    EXPECT_EQ(focused(), ControlId(game::tile(3))) << "the focus goes to the chosen tile";

    driver.pressKey(Qt::Key_Left);
    // Left only moved the focus from tile 3 to tile 2; it is Space that chooses the tile.
    driver.pressKey(Qt::Key_Space);
    EXPECT_EQ(ui().backColor(game::SelectionBox), ui().backColor(game::tile(2)));

    // A digit elsewhere, or with a modifier, chooses nothing.
    driver.pressKey(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(ui().backColor(game::SelectionBox), ui().backColor(game::tile(2)));
    // A button is neither on the board nor in the tile row, so a digit pressed there is not taken.
    driver.mainWindow().control(game::AnswerButton)->setFocus();
    driver.pressKey(Qt::Key_1);
    EXPECT_EQ(ui().backColor(game::SelectionBox), ui().backColor(game::tile(2)));
}

// The answer is shown at start-up, and Tab reaches its cells.
TEST_F(PlayingWithTheKeyboard, TakesNoDigitOnAnAnswerCellAndKeepsTheFocusThere) {
    ASSERT_TRUE(ui().visible(game::answerCell(0)));
    for (int i = 0; i < 6; ++i) {
        driver.pressKey(Qt::Key_Tab); // the set button and the four tiles, then the answer cell
    }
    ASSERT_EQ(focused(), ControlId(game::answerCell(0)));
    const game::Colour chosen = ui().backColor(game::SelectionBox);
    // All four digits are tried because one may name the tile already chosen, which would change
    // nothing even if the key were taken.
    for (const Qt::Key digit : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}) {
        driver.pressKey(digit);
        EXPECT_EQ(focused(), ControlId(game::answerCell(0))) << "after key " << digit;
        EXPECT_EQ(ui().backColor(game::SelectionBox), chosen) << "after key " << digit;
    }
}

// One key press: the focus is put on `from`, and after `key` it must be on `to`. Where both are
// the same control, the move is stopped at an edge.
struct ArrowMove {
    ControlId from;
    Qt::Key key;
    ControlId to;
    friend std::ostream& operator<<(std::ostream& out, const ArrowMove& move) {
        return out << game::controlName(move.from) << " key " << move.key << " to "
                   << game::controlName(move.to);
    }
};

// Right after start-up, while the answer cells cover the board.
TEST_F(PlayingWithTheKeyboard, MovesTheFocusWithTheArrowsAndStopsAtTheEdges) {
    using game::boardCell;
    using game::tile;
    // The board is four cells wide with the tile row under it, tile n below cell 12 + n. The
    // selection box ends that row on the right, and Up from it goes to cell 15, the last one.
    const ArrowMove moves[] = {
        {boardCell(5), Qt::Key_Left, boardCell(4)},
        {boardCell(5), Qt::Key_Right, boardCell(6)},
        {boardCell(5), Qt::Key_Up, boardCell(1)},
        {boardCell(5), Qt::Key_Down, boardCell(9)},
        {boardCell(0), Qt::Key_Up, boardCell(0)},
        {boardCell(0), Qt::Key_Left, boardCell(0)},
        {boardCell(3), Qt::Key_Up, boardCell(3)},
        {boardCell(3), Qt::Key_Right, boardCell(3)},
        {boardCell(8), Qt::Key_Left, boardCell(8)},
        {boardCell(11), Qt::Key_Right, boardCell(11)},
        {boardCell(12), Qt::Key_Down, tile(0)},
        {boardCell(15), Qt::Key_Down, tile(3)},
        {tile(0), Qt::Key_Up, boardCell(12)},
        {tile(2), Qt::Key_Up, boardCell(14)},
        {tile(0), Qt::Key_Left, tile(0)},
        {tile(1), Qt::Key_Right, tile(2)},
        {tile(3), Qt::Key_Right, game::SelectionBox},
        {tile(1), Qt::Key_Down, tile(1)},
        {game::SelectionBox, Qt::Key_Left, tile(3)},
        {game::SelectionBox, Qt::Key_Right, game::SelectionBox},
        {game::SelectionBox, Qt::Key_Up, boardCell(15)},
        {game::SelectionBox, Qt::Key_Down, game::SelectionBox},
        // A shown answer cell moves as its board cell.
        {game::answerCell(6), Qt::Key_Right, boardCell(7)},
        {game::answerCell(14), Qt::Key_Down, tile(2)},
    };
    for (const ArrowMove& move : moves) {
        // Every move sets its own start, so the rows of the table do not depend on each other's
        // order.
        driver.view().pictureBox(game::PictureBoxId{move.from})->focusByKeyboard();
        // Checked before the key, so that a control that did not take the focus is not reported as
        // a wrong move.
        ASSERT_EQ(focused(), move.from) << move;
        driver.pressKey(move.key);
        EXPECT_EQ(focused(), move.to) << move;
    }
}

TEST_F(PlayingWithTheKeyboard, NeverMovesTheFocusOntoAHiddenAnswerCell) {
    driver.click(game::AnswerButton); // hides them
    driver.view().pictureBox(game::boardCell(0))->focusByKeyboard();
    // The focus goes from cell 0 to 1, 5, 6, 10 and 14, down to tile 2, back up to 14 and left to
    // 13.
    const Qt::Key walk[] = {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down,
                            Qt::Key_Down,  Qt::Key_Down, Qt::Key_Up,    Qt::Key_Left};
    for (const Qt::Key key : walk) {
        driver.pressKey(key);
        EXPECT_FALSE(game::isAnswerCell(focused())) << game::controlName(focused());
    }
}

// A button and the change its click must make. `happened` is asked before and after the key press,
// so it must only look and change nothing.
struct ButtonCase {
    ControlId button;
    const char* effect;
    std::function<bool(game::Operations&)> happened;
    friend std::ostream& operator<<(std::ostream& out, const ButtonCase& c) {
        return out << game::controlName(c.button) << ": " << c.effect;
    }
};

TEST_F(PlayingWithTheKeyboard, ClicksTheFocusedButtonWithEnter) {
    const ButtonCase cases[] = {
        {game::SetButton, "sets the puzzle",
         [](game::Operations& ui) {
             return ui.caption(game::MessageLine) == game::MissLimitReminder;
         }},
        {game::AnswerButton, "hides the answer cells",
         [](game::Operations& ui) { return !ui.visible(game::answerCell(0)); }},
        {game::UpButton, "steps the number up",
         [](game::Operations& ui) { return ui.text(game::PuzzleNumberBox) == "6"; }},
        {game::DownButton, "steps the number down",
         [](game::Operations& ui) { return ui.text(game::PuzzleNumberBox) == "4"; }},
    };
    // Return on the main keys comes without a modifier and Enter on the keypad with the keypad
    // one; a button has to accept both.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                         std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
        for (const ButtonCase& c : cases) {
            // Each case gets a window of its own, because a click such as setting the puzzle would
            // change what the next case starts from.
            WindowDriver fresh;
            fresh.activate();
            // Starting from 5, a step up gives "6" and a step down "4", so neither can be mistaken
            // for no step or for the other.
            fresh.type(game::PuzzleNumberBox, QStringLiteral("5"));
            fresh.mainWindow().control(c.button)->setFocus(Qt::TabFocusReason);
            // The effect must not be there yet, or the check after the key would prove nothing.
            ASSERT_FALSE(c.happened(fresh.ui())) << c;
            fresh.pressKey(key, modifiers);
            EXPECT_TRUE(c.happened(fresh.ui())) << c << " with key " << key;
        }
    }
}

} // namespace
} // namespace window::testing
