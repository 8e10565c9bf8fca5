// Long random sequences of events played on the windowless game and on the real
// window alike: after every event both must read the same in every property.
#include "game/messages.h"
#include "game/rules.h"
#include "random_play.h"

#include <gtest/gtest.h>

#include <string>

namespace window::testing {
namespace {

class RandomPlay : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomPlay, ReadsTheSameOnTheWindowAsWithoutAWindowAfterEveryEvent) {
    BothGames games(GetParam());
    ASSERT_EQ(games.real(), games.windowless()) << "at start-up";
    constexpr int Events = 3000;
    bool sawWin = false;
    bool sawLoss = false;
    for (int n = 1; n <= Events; ++n) {
        const std::string event = games.playRandomEvent();
        const auto expected = games.windowless();
        sawWin = sawWin || games.messageLine().starts_with("正解です。");
        sawLoss = sawLoss || games.messageLine() == game::FailureMessage;
        const auto actual = games.real();
        for (std::size_t line = 0; line < expected.size(); ++line) {
            ASSERT_EQ(actual.at(line), expected.at(line)) << "after event " << n << ": " << event;
        }
        ASSERT_EQ(event.find("one only"), std::string::npos) << "event " << n << ": " << event;
    }
    // Without both, the sequence never reached the ends of a game.
    EXPECT_TRUE(sawWin);
    EXPECT_TRUE(sawLoss);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1U, 2U, 3U, 20261218U));

} // namespace
} // namespace window::testing
