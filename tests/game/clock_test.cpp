// The time text, start-up and the clock's ticks.
#include "game/clock.h"
#include "game/windowless.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

namespace game {
namespace {

// Checks the clock from its text to its ticks. Formatting is tested on its own, by tabled cases
// and against a floating-point reckoning over the full 16-bit range. A windowless game is then
// driven to see that start-up and ticks reach the count, the time text and the time box alike. The
// clock stands still until the set button is clicked, so the tests that count ticks click it
// first.
struct TimeCase {
    std::int16_t seconds;
    const char* text;

    // googletest prints a failing case through this operator; without it the message would show
    // raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const TimeCase& c) {
        return out << c.seconds << " s";
    }
};

class FormatTimeWrites : public testing::TestWithParam<TimeCase> {};

TEST_P(FormatTimeWrites, HoursMinutesAndSecondsWithABlankWhereTheSignWouldStand) {
    EXPECT_EQ(formatTime(GetParam().seconds), GetParam().text);
}

// Below zero the parts round differently: hours and minutes round down, seconds keep the sign of
// the remainder. For -61 that is -1 hour, -2 minutes and -61 % 60 = -1.
INSTANTIATE_TEST_SUITE_P(Seconds, FormatTimeWrites,
                         testing::Values(TimeCase{0, " 0: 0: 0"}, TimeCase{59, " 0: 0: 59"},
                                         TimeCase{60, " 0: 1: 0"}, TimeCase{75, " 0: 1: 15"},
                                         TimeCase{3599, " 0: 59: 59"}, TimeCase{3600, " 1: 0: 0"},
                                         TimeCase{3665, " 1: 1: 5"}, TimeCase{-1, "-1:-1:-1"},
                                         TimeCase{-61, "-1:-2:-1"}, TimeCase{32767, " 9: 6: 7"},
                                         TimeCase{-32768, "-10:-7:-8"}));

TEST(formatTime, AgreesWithFloatingDivisionRoundedDownForEverySixteenBitValue) {
    // The counter is an int because a 16-bit one could not pass its own maximum, and the loop
    // would not end.
    for (int s = std::numeric_limits<std::int16_t>::min();
         s <= std::numeric_limits<std::int16_t>::max(); ++s) {
        const auto hours = static_cast<int>(std::floor(static_cast<float>(s) / 3600.0F));
        const auto minutes = static_cast<int>(std::floor(static_cast<float>(s) / 60.0F)) % 60;
        const std::string expected =
            numberText(hours) + ":" + numberText(minutes) + ":" + numberText(s % 60);
        ASSERT_EQ(formatTime(static_cast<std::int16_t>(s)), expected) << "at " << s << " seconds";
    }
}

TEST(numberText, PutsABlankBeforeZeroAndPositivesAndAMinusBeforeNegatives) {
    EXPECT_EQ(numberText(0), " 0");
    EXPECT_EQ(numberText(12), " 12");
    EXPECT_EQ(numberText(-7), "-7");
}

TEST(StartUp, StopsTheClockAndShowsMinusOneEverywhere) {
    WindowlessGame game;
    EXPECT_EQ(game.ui().interval(Clock), 0);
    EXPECT_EQ(game.state().elapsedSeconds, -1);
    EXPECT_EQ(game.state().timeText, "-1:-1:-1");
    EXPECT_EQ(game.ui().text(TimeBox), "-1:-1:-1");
    EXPECT_FALSE(game.tick()) << "a stopped clock must not tick";
    EXPECT_EQ(game.ui().text(TimeBox), "-1:-1:-1");
}

TEST(StartUp, TouchesOnlyTheTimerAndTheTimeText) {
    WindowlessGame game;
    std::vector<std::string> written;
    for (const Effect& effect : game.ui().effects()) {
        written.push_back(effect.describe());
    }
    EXPECT_EQ(written,
              (std::vector<std::string>{"clock interval = 0", "time box text = \"-1:-1:-1\""}));
    EXPECT_EQ(game.state().selectedTile, 0);
    EXPECT_EQ(game.state().missCount, 0);
    EXPECT_EQ(game.state().emptyCount, 0);
}

TEST(Clock, CountsEachTickIntoTheTimeText) {
    WindowlessGame game;
    game.clickButton(SetButton);
    // 75 ticks must end at 75, so the set click has to bring the count from -1 to 0 first.
    for (int i = 0; i < 75; ++i) {
        ASSERT_TRUE(game.tick());
    }
    EXPECT_EQ(game.state().elapsedSeconds, 75);
    EXPECT_EQ(game.state().timeText, " 0: 1: 15");
    EXPECT_EQ(game.ui().text(TimeBox), " 0: 1: 15");
}

TEST(Clock, HoldsAtItsSixteenBitLimitAndChangesNothingMore) {
    WindowlessGame game;
    game.clickButton(SetButton);
    for (int i = 0; i < std::numeric_limits<std::int16_t>::max(); ++i) {
        ASSERT_TRUE(game.tick());
    }
    ASSERT_EQ(game.ui().text(TimeBox), " 9: 6: 7");
    // A marker text: a tick that wrote the same time again would replace it, though the time
    // itself looks unchanged.
    game.type(TimeBox, "typed by the player");
    game.ui().clearEffects();

    EXPECT_TRUE(game.tick()) << "the timer still runs";
    EXPECT_EQ(game.state().elapsedSeconds, 32767);
    EXPECT_EQ(game.state().timeText, " 9: 6: 7");
    // The message is built only when the check fails, which is just when front() has an effect to
    // show.
    EXPECT_TRUE(game.ui().effects().empty())
        << "the tick after the limit wrote " << game.ui().effects().front().describe();
    EXPECT_EQ(game.ui().text(TimeBox), "typed by the player");
}

} // namespace
} // namespace game
