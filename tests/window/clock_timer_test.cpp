// The clock's timer on the window: Interval writes start, restart and stop it.
#include "tests/support/window/window_driver.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace window::testing {
namespace {

TEST(TheClockTimer, IsStoppedByStartUpBeforeItsFirstTick) {
    WindowDriver driver;
    QSignalSpy ticks(driver.mainWindow().clock(), &QTimer::timeout);
    EXPECT_FALSE(driver.mainWindow().clock()->isActive());
    EXPECT_EQ(driver.ui().interval(game::Clock), 0);
    QTest::qWait(250); // longer than the 100 ms the timer was created with
    EXPECT_EQ(ticks.count(), 0);
    EXPECT_EQ(driver.ui().text(game::TimeBox), "-1:-1:-1");
}

TEST(TheClockTimer, RunsPreciselyAtTheWrittenIntervalAndStopsAtZero) {
    WindowDriver driver;
    QTimer* clock = driver.mainWindow().clock();
    driver.ui().setInterval(game::Clock, 1000);
    EXPECT_TRUE(clock->isActive());
    EXPECT_EQ(clock->interval(), 1000);
    EXPECT_EQ(clock->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(driver.ui().interval(game::Clock), 1000);
    driver.ui().setInterval(game::Clock, 0);
    EXPECT_FALSE(clock->isActive());
    EXPECT_EQ(driver.ui().interval(game::Clock), 0);
}

TEST(TheClockTimer, CountsTheSecondsIntoTheTimeTextWhileAPuzzleRuns) {
    WindowDriver driver;
    driver.ui().setText(game::PuzzleNumberBox, "1");
    driver.click(game::SetButton);
    // A short interval stands in for the second, so that real ticks arrive quickly.
    QSignalSpy ticks(driver.mainWindow().clock(), &QTimer::timeout);
    driver.ui().setInterval(game::Clock, 20);
    ASSERT_TRUE(ticks.wait(2000));
    while (ticks.count() < 3) {
        ASSERT_TRUE(ticks.wait(2000));
    }
    driver.ui().setInterval(game::Clock, 0);
    EXPECT_EQ(driver.mainWindow().state().elapsedSeconds, ticks.count());
    EXPECT_EQ(driver.ui().text(game::TimeBox),
              " 0: 0: " + std::to_string(driver.mainWindow().state().elapsedSeconds));
}

} // namespace
} // namespace window::testing
