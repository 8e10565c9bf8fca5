// Whole games played with the mouse on the real window.
#include "game/catalogue.h"
#include "game/messages.h"
#include "game/rules.h"
#include "tests/support/window/window_driver.h"
#include "window/widgets/picture_box.h"

#include <QSet>

#include <gtest/gtest.h>

namespace window::testing {
namespace {

using game::ControlId;

// Each test has its own window through the driver, so puzzle, misses and clock start afresh. Most
// tests first set a puzzle, which the misses and the clock depend on.
class PlayingWithTheMouse : public ::testing::Test {
protected:
    // The number has to be in the box before the button is clicked, since the click sets the
    // puzzle from it.
    void setPuzzle(int number) {
        driver.type(game::PuzzleNumberBox, QString::number(number));
        driver.click(game::SetButton);
    }

    // The tile goes first: a click on a cell uses whichever tile is chosen at that moment, and
    // that choice stays for later clicks.
    void place(int tile, int cell) {
        driver.click(game::tile(tile));
        driver.click(game::boardCell(cell));
    }

    game::Operations& ui() { return driver.ui(); }
    const game::Game& state() { return driver.mainWindow().state(); }
    QTimer* clock() { return driver.mainWindow().clock(); }

    WindowDriver driver;
};

TEST_F(PlayingWithTheMouse, ClicksOnTheBoardDoNothingWhileTheAnswerCellsCoverIt) {
    driver.click(game::boardCell(5));
    EXPECT_EQ(driver.beeps(), 0);
    // Still empty and not "0", which it shows once a puzzle is set.
    EXPECT_EQ(ui().text(game::MissCountBox), "");
    EXPECT_EQ(ui().caption(game::MessageLine), "");
}

TEST_F(PlayingWithTheMouse, SolvesPuzzleOneToTheSuccessMessageWithTheTime) {
    setPuzzle(1);
    ASSERT_TRUE(clock()->isActive());
    EXPECT_EQ(ui().text(game::TimeBox), " 0: 0: 0");
    // 75 seconds, to carry over into the minutes: the message below must read " 0: 1: 15".
    for (int i = 0; i < 75; ++i) {
        ASSERT_TRUE(driver.tick());
    }
    for (int cell = 0; cell < game::CellCount; ++cell) {
        // Only empty cells are filled; a click on a given one would count as a miss.
        if (ui().backColor(game::boardCell(cell)) == game::EmptyGrey) {
            const int tile = driver.answerTile(cell);
            place(tile, cell);
            ASSERT_EQ(ui().picture(game::boardCell(cell)), ui().picture(game::tile(tile))) << cell;
        }
    }
    EXPECT_EQ(ui().caption(game::MessageLine), game::successMessage(" 0: 1: 15"));
    EXPECT_EQ(ui().text(game::TimeBox), "");
    EXPECT_FALSE(clock()->isActive());
    // An interval of 0 is how the stopped clock shows through the game's own interface.
    EXPECT_EQ(ui().interval(game::Clock), 0);
    EXPECT_EQ(driver.beeps(), 1);
    EXPECT_EQ(ui().text(game::MissCountBox), "0");
}

TEST_F(PlayingWithTheMouse, EndsTheGameAtTheTenthMiss) {
    setPuzzle(1);
    // One second passes before the misses, so that the time shown at the end differs from the zero
    // of a new game.
    driver.tick();
    for (int miss = 1; miss <= game::MissLimit; ++miss) {
        driver.click(game::boardCell(7)); // a given cell: always a miss
        ASSERT_EQ(ui().text(game::MissCountBox), std::to_string(miss));
    }
    EXPECT_EQ(driver.beeps(), game::MissLimit);
    EXPECT_EQ(ui().caption(game::MessageLine), game::FailureMessage);
    EXPECT_EQ(ui().text(game::TimeBox), "");
    EXPECT_FALSE(clock()->isActive());

    // After the end a click on the board is no longer a miss: no beep and no count. It brings the
    // final time into the time box, which the failure had emptied.
    driver.click(game::boardCell(0));
    EXPECT_EQ(driver.beeps(), game::MissLimit);
    EXPECT_EQ(ui().text(game::MissCountBox), std::to_string(game::MissLimit));
    EXPECT_EQ(ui().text(game::TimeBox), " 0: 0: 1");
}

TEST_F(PlayingWithTheMouse, CannotClickTheBoardWhileTheAnswerIsShown) {
    setPuzzle(2);
    driver.click(game::AnswerButton);
    ASSERT_TRUE(ui().visible(game::answerCell(0)));
    // The right tile is used, so that a click reaching the covered cell would fill it and be seen.
    const int tile = driver.answerTile(0);
    place(tile, 0);
    EXPECT_EQ(ui().backColor(game::boardCell(0)), game::EmptyGrey);
    EXPECT_EQ(driver.beeps(), 0);
    EXPECT_TRUE(clock()->isActive()) << "showing the answer does not stop the clock";

    driver.click(game::AnswerButton);
    ASSERT_FALSE(ui().visible(game::answerCell(0)));
    // The tile chosen by place() is still chosen, so this one click is enough to fill the cell.
    driver.click(game::boardCell(0));
    EXPECT_EQ(ui().backColor(game::boardCell(0)), ui().backColor(game::tile(tile)));
}

TEST_F(PlayingWithTheMouse, IgnoresPressesOnACellsBorder) {
    setPuzzle(1);
    driver.click(game::tile(0));
    QWidget* cell = driver.mainWindow().control(game::boardCell(0));
    // One pixel in from the cell's left edge, which is border and not inner area; mapped because
    // the driver clicks at window positions.
    driver.clickAt(cell->mapTo(&driver.mainWindow(), QPoint(1, 40)));
    EXPECT_EQ(driver.beeps(), 0);
    EXPECT_EQ(ui().text(game::MissCountBox), "0");
}

TEST_F(PlayingWithTheMouse, StepsThePuzzleNumberWithTheArrows) {
    driver.click(game::DownButton);
    EXPECT_EQ(ui().text(game::PuzzleNumberBox), "1");
    driver.click(game::UpButton);
    driver.click(game::UpButton);
    EXPECT_EQ(ui().text(game::PuzzleNumberBox), "3");
    driver.click(game::DownButton);
    EXPECT_EQ(ui().text(game::PuzzleNumberBox), "2");
    // Full-width digits are read as the number 100. The step up stays at that upper end and writes
    // it back in ordinary digits.
    driver.type(game::PuzzleNumberBox, QStringLiteral("１００"));
    driver.click(game::UpButton);
    EXPECT_EQ(ui().text(game::PuzzleNumberBox), "100");
}

TEST_F(PlayingWithTheMouse, ChoosesNothingWhenATilePressIsReleasedOutsideIt) {
    driver.click(game::tile(1));
    driver.pressAt(driver.centreOf(game::tile(2)));
    driver.releaseAt(driver.centreOf(game::tile(3)));
    // The press alone already changes the game's selected tile to 2. The selection box changes
    // only with a full click, so it still shows tile 1.
    EXPECT_EQ(state().selectedTile, 2);
    EXPECT_EQ(ui().backColor(game::SelectionBox), ui().backColor(game::tile(1)));
    EXPECT_EQ(ui().picture(game::SelectionBox), ui().picture(game::tile(1)));
}

TEST_F(PlayingWithTheMouse, TakesAPressOfAnyButtonButClicksOnlyWithTheLeft) {
    driver.pressAt(driver.centreOf(game::tile(3)), Qt::RightButton);
    driver.releaseAt(driver.centreOf(game::tile(3)), Qt::RightButton);
    EXPECT_EQ(state().selectedTile, 3);
    // The right button's press was taken, but without a click the selection box keeps the colour
    // it had.
    EXPECT_EQ(ui().backColor(game::SelectionBox), game::Colour{0x00FFC0C0});
}

// Which kinds of mouse event reach a widget.
class MouseEventsSeen final : public QObject {
public:
    // The widget must not be null. Events are noted only from here on, so the object has to exist
    // before the clicks it is to see.
    explicit MouseEventsSeen(QWidget* widget) { widget->installEventFilter(this); }
    [[nodiscard]] bool saw(QEvent::Type type) const { return types_.contains(type); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        types_.insert(event->type());
        // False lets the event go on to the widget, so watching does not change what the click
        // does.
        return false;
    }

private:
    QSet<QEvent::Type> types_;
};

TEST_F(PlayingWithTheMouse, TakesADoubleClickAsOneClick) {
    setPuzzle(1);
    const int tile = driver.answerTile(0);
    driver.click(game::tile(tile));
    // The inner area is watched because that is the part of the box that receives the mouse.
    const MouseEventsSeen seen(driver.view().pictureBox(game::boardCell(0))->innerArea());
    driver.doubleClickAt(driver.centreOf(game::boardCell(0)));
    // Without this the test could pass on two ordinary presses and say nothing about double
    // clicks.
    ASSERT_TRUE(seen.saw(QEvent::MouseButtonDblClick)) << "the second press came as a double click";
    EXPECT_EQ(ui().backColor(game::boardCell(0)), ui().backColor(game::tile(tile)));
    // Taken as two clicks, the first would place the piece and the second would be a miss on the
    // cell now filled.
    EXPECT_EQ(ui().text(game::MissCountBox), "0");
    EXPECT_EQ(driver.beeps(), 0);

    // On a cell already filled, one miss, not two.
    driver.doubleClickAt(driver.centreOf(game::boardCell(0)));
    EXPECT_EQ(ui().text(game::MissCountBox), "1");
    EXPECT_EQ(driver.beeps(), 1);
}

} // namespace
} // namespace window::testing
