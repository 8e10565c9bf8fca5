// Whole games played with the mouse on the real window.
#include "game/catalogue.h"
#include "game/messages.h"
#include "window/picture_box.h"
#include "window_driver.h"

#include <gtest/gtest.h>

namespace window::testing {
namespace {

using game::ControlId;

class PlayingWithTheMouse : public ::testing::Test {
protected:
    void setPuzzle(int number) {
        driver.type(game::Text1, QString::number(number));
        driver.click(game::Command1);
    }

    // The tile whose piece the answer holds for a cell, read off the board.
    int tileForCell(int cell) {
        for (int t = 0; t < game::TileCount; ++t) {
            if (ui().backColor(game::Picture2(t)) == ui().backColor(game::Picture3(cell))) {
                return t;
            }
        }
        throw std::logic_error("no tile holds the answer's colour");
    }

    void place(int tile, int cell) {
        driver.click(game::Picture2(tile));
        driver.click(game::Picture1(cell));
    }

    QtOperations& ui() { return driver.ui(); }
    const game::Form& form() { return driver.form1().form(); }
    QTimer* clock() { return driver.form1().clock(); }

    WindowDriver driver;
};

TEST_F(PlayingWithTheMouse, ClicksOnTheBoardDoNothingWhileTheAnswerCellsCoverIt) {
    driver.click(game::Picture1(5));
    EXPECT_EQ(ui().beeps(), 0);
    EXPECT_EQ(ui().text(game::Text2), "");
    EXPECT_EQ(ui().caption(game::Label3), "");
}

TEST_F(PlayingWithTheMouse, SolvesPuzzleOneToTheSuccessMessageWithTheTime) {
    setPuzzle(1);
    ASSERT_TRUE(clock()->isActive());
    EXPECT_EQ(ui().text(game::Text3), " 0: 0: 0");
    for (int i = 0; i < 75; ++i) {
        ASSERT_TRUE(driver.tick());
    }
    for (int cell = 0; cell < game::CellCount; ++cell) {
        if (ui().backColor(game::Picture1(cell)) == game::EmptyGrey) {
            const int tile = tileForCell(cell);
            place(tile, cell);
            ASSERT_EQ(ui().picture(game::Picture1(cell)), ui().picture(game::Picture2(tile)))
                << cell;
        }
    }
    EXPECT_EQ(ui().caption(game::Label3), game::SuccessMessage(" 0: 1: 15"));
    EXPECT_EQ(ui().text(game::Text3), "");
    EXPECT_FALSE(clock()->isActive());
    EXPECT_EQ(ui().interval(game::Timer1), 0);
    EXPECT_EQ(ui().beeps(), 1);
    EXPECT_EQ(ui().text(game::Text2), "0");
}

TEST_F(PlayingWithTheMouse, EndsTheGameAtTheTenthMiss) {
    setPuzzle(1);
    driver.tick();
    for (int miss = 1; miss <= 10; ++miss) {
        driver.click(game::Picture1(7)); // a given cell: always a miss
        ASSERT_EQ(ui().text(game::Text2), std::to_string(miss));
    }
    EXPECT_EQ(ui().beeps(), 10);
    EXPECT_EQ(ui().caption(game::Label3), game::FailureMessage);
    EXPECT_EQ(ui().text(game::Text3), "");
    EXPECT_FALSE(clock()->isActive());

    driver.click(game::Picture1(0));
    EXPECT_EQ(ui().beeps(), 10);
    EXPECT_EQ(ui().text(game::Text2), "10");
    EXPECT_EQ(ui().text(game::Text3), " 0: 0: 1");
}

TEST_F(PlayingWithTheMouse, CannotClickTheBoardWhileTheAnswerIsShown) {
    setPuzzle(2);
    driver.click(game::Command2);
    ASSERT_TRUE(ui().visible(game::Picture3(0)));
    const int tile = tileForCell(0);
    place(tile, 0);
    EXPECT_EQ(ui().backColor(game::Picture1(0)), game::EmptyGrey);
    EXPECT_EQ(ui().beeps(), 0);
    EXPECT_TRUE(clock()->isActive()) << "showing the answer does not stop the clock";

    driver.click(game::Command2);
    ASSERT_FALSE(ui().visible(game::Picture3(0)));
    driver.click(game::Picture1(0));
    EXPECT_EQ(ui().backColor(game::Picture1(0)), ui().backColor(game::Picture2(tile)));
}

TEST_F(PlayingWithTheMouse, IgnoresPressesOnACellsBorder) {
    setPuzzle(1);
    driver.click(game::Picture2(0));
    QWidget* cell = driver.form1().control(game::Picture1(0));
    driver.clickAt(cell->mapTo(&driver.form1(), QPoint(1, 40)));
    EXPECT_EQ(ui().beeps(), 0);
    EXPECT_EQ(ui().text(game::Text2), "0");
}

TEST_F(PlayingWithTheMouse, StepsThePuzzleNumberWithTheArrows) {
    driver.click(game::Command4);
    EXPECT_EQ(ui().text(game::Text1), "1");
    driver.click(game::Command3);
    driver.click(game::Command3);
    EXPECT_EQ(ui().text(game::Text1), "3");
    driver.click(game::Command4);
    EXPECT_EQ(ui().text(game::Text1), "2");
    driver.type(game::Text1, QStringLiteral("１００"));
    driver.click(game::Command3);
    EXPECT_EQ(ui().text(game::Text1), "100");
}

TEST_F(PlayingWithTheMouse, ChoosesNothingWhenATilePressIsReleasedOutsideIt) {
    driver.click(game::Picture2(1));
    driver.pressAt(driver.centreOf(game::Picture2(2)));
    driver.releaseAt(driver.centreOf(game::Picture2(3)));
    EXPECT_EQ(form().SelectedTile, 2);
    EXPECT_EQ(ui().backColor(game::Picture2(game::SelectionBox)),
              ui().backColor(game::Picture2(1)));
    EXPECT_EQ(ui().picture(game::Picture2(game::SelectionBox)), ui().picture(game::Picture2(1)));
}

TEST_F(PlayingWithTheMouse, TakesAPressOfAnyButtonButClicksOnlyWithTheLeft) {
    driver.pressAt(driver.centreOf(game::Picture2(3)), Qt::RightButton);
    driver.releaseAt(driver.centreOf(game::Picture2(3)), Qt::RightButton);
    EXPECT_EQ(form().SelectedTile, 3);
    EXPECT_EQ(ui().backColor(game::Picture2(game::SelectionBox)), game::Colour{0x00FFC0C0});
}

} // namespace
} // namespace window::testing
