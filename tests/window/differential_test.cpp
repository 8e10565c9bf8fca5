// Long random sequences of events played on the windowless game and on the real
// window alike: after every event both must read the same in every property, and
// the window must keep every invariant of the game.
#include "both_games.h"
#include "game/messages.h"
#include "tests/support/invariants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace window::testing {
namespace {

using game::support::describe;
using game::support::listed;

class RandomPlay : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomPlay, ReadsTheSameOnTheWindowAsWithoutAWindowAndKeepsTheInvariantsAfterEveryEvent) {
    BothGames games(GetParam());
    ASSERT_EQ(games.real(), games.windowless()) << "at start-up";
    ASSERT_EQ(games.realBreaches(), std::vector<std::string>{}) << "at start-up";
    constexpr int Events = 3000;
    bool sawWin = false;
    bool sawLoss = false;
    for (int n = 1; n <= Events; ++n) {
        const auto event = games.playRandomEvent();
        const std::string what = "after event " + std::to_string(n) + ": " + describe(event);
        const auto expected = games.windowless();
        sawWin = sawWin || game::isSuccessMessage(games.messageLine());
        sawLoss = sawLoss || games.messageLine() == game::FailureMessage;
        const auto actual = games.real();
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (std::size_t line = 0; line < expected.size(); ++line) {
            ASSERT_EQ(actual.at(line), expected.at(line)) << what;
        }
        ASSERT_EQ(games.realHistory().ticksDelivered, games.windowlessHistory().ticksDelivered)
            << what << ": the clock took a tick on one only";
        const auto found = games.realBreaches();
        ASSERT_TRUE(found.empty()) << what << ", the window broke:" << listed(found);
    }
    // Without both, the sequence never reached the ends of a game.
    EXPECT_TRUE(sawWin);
    EXPECT_TRUE(sawLoss);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1U, 2U, 3U, 20261218U));

} // namespace
} // namespace window::testing
