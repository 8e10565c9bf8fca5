// A mouse press held on the board while the keyboard shows or hides the answer over it.
#include "tests/support/window/window_driver.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace window::testing {
namespace {

class AHeldPress : public ::testing::Test {
protected:
    void SetUp() override {
        driver.mainWindow().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&driver.mainWindow()));
        driver.type(game::PuzzleNumberBox, QStringLiteral("1"));
        driver.click(game::SetButton); // sets puzzle 1 and hides the answer cells
        ASSERT_FALSE(driver.ui().visible(game::answerCell(Cell)));
        ASSERT_EQ(driver.ui().backColor(game::boardCell(Cell)), game::EmptyGrey);
    }

    // Tabs to the answer button, as a player with one hand on the keyboard
    // does, and presses it with Space.
    void toggleTheAnswerFromTheKeyboard() {
        QWidget* command2 = driver.mainWindow().control(game::AnswerButton);
        for (int presses = 0; QApplication::focusWidget() != command2; ++presses) {
            ASSERT_LT(presses, 60) << "Tab never reached the answer button";
            QTest::keyClick(driver.mainWindow().windowHandle(), Qt::Key_Tab);
        }
        QTest::keyClick(driver.mainWindow().windowHandle(), Qt::Key_Space);
    }

    // An empty cell of puzzle 1, whatever piece is chosen.
    static constexpr int Cell = 0;
    WindowDriver driver;
};

TEST_F(AHeldPress, OnACellIsNoClickWhenTheAnswerCoversTheCellByItsRelease) {
    const QPoint cell = driver.centreOf(game::boardCell(Cell));
    driver.pressAt(cell);
    toggleTheAnswerFromTheKeyboard();
    ASSERT_TRUE(driver.ui().visible(game::answerCell(Cell))) << "Space did not show the answer";
    driver.releaseAt(cell);
    EXPECT_EQ(driver.beeps(), 0);
    EXPECT_EQ(driver.ui().text(game::MissCountBox), "0");
    EXPECT_EQ(driver.ui().backColor(game::boardCell(Cell)), game::EmptyGrey);
}

TEST_F(AHeldPress, OnACellStillClicksWhenTheAnswerIsHiddenAgainByItsRelease) {
    toggleTheAnswerFromTheKeyboard(); // shown
    toggleTheAnswerFromTheKeyboard(); // hidden again
    ASSERT_FALSE(driver.ui().visible(game::answerCell(Cell)));
    const QPoint cell = driver.centreOf(game::boardCell(Cell));
    driver.pressAt(cell);
    toggleTheAnswerFromTheKeyboard();
    toggleTheAnswerFromTheKeyboard();
    driver.releaseAt(cell);
    // No piece has been chosen: the click is a miss, and counted once.
    EXPECT_EQ(driver.beeps(), 1);
    EXPECT_EQ(driver.ui().text(game::MissCountBox), "1");
}

TEST_F(AHeldPress, OnAShownAnswerCellClicksNothingWhenTheAnswerIsHiddenByItsRelease) {
    toggleTheAnswerFromTheKeyboard(); // shown
    const QPoint cell = driver.centreOf(game::boardCell(Cell));
    driver.pressAt(cell);
    toggleTheAnswerFromTheKeyboard(); // hidden while the button is down
    ASSERT_FALSE(driver.ui().visible(game::answerCell(Cell)));
    driver.releaseAt(cell);
    EXPECT_EQ(driver.beeps(), 0);
    EXPECT_EQ(driver.ui().text(game::MissCountBox), "0");
}

} // namespace
} // namespace window::testing
