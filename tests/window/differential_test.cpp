// Long random sequences of events played on the windowless game and on the real
// window alike: after every event both must read the same in every property, and
// the window must keep every invariant of the game.
#include "game/messages.h"
#include "tests/support/game/invariants.h"
#include "tests/support/game/test_names.h"
#include "tests/support/window/both_games.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace window::testing {
namespace {

using game::support::describe;
using game::support::listed;

struct Player {
    const char* name;
    unsigned seed;
    Hands hands;

    friend void PrintTo(const Player& player, std::ostream* out) { *out << player.name; }
};

class RandomPlay : public ::testing::TestWithParam<Player> {};

TEST_P(RandomPlay, ReadsTheSameOnTheWindowAsWithoutAWindowAndKeepsTheInvariantsAfterEveryEvent) {
    BothGames games(GetParam().seed, GetParam().hands);
    ASSERT_EQ(games.real(), games.windowless()) << "at start-up";
    ASSERT_EQ(games.realBreaches(), std::vector<std::string>{}) << "at start-up";
    constexpr int Events = 3000;
    bool sawWin = false;
    bool sawLoss = false;
    for (int n = 1; n <= Events; ++n) {
        const auto event = games.playRandomAction();
        const std::string what = "after event " + std::to_string(n) + ": " + describe(event);
        const auto expected = games.windowless();
        sawWin = sawWin || game::isSuccessMessage(games.messageLine());
        sawLoss = sawLoss || games.messageLine() == game::FailureMessage;
        const auto actual = games.real();
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (std::size_t line = 0; line < expected.size(); ++line) {
            ASSERT_EQ(actual.at(line), expected.at(line)) << what;
        }
        const auto shown = games.shown();
        for (std::size_t line = 0; line < shown.size(); ++line) {
            ASSERT_EQ(shown.at(line), actual.at(line)) << what << ": the widget shows otherwise";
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

// The keyboard players press keys on the focused control where the windowless
// game gets the mouse player's clicks.
INSTANTIATE_TEST_SUITE_P(Players, RandomPlay,
                         ::testing::Values(Player{"mouse_1", 1U, Hands::Mouse},
                                           Player{"mouse_2", 2U, Hands::Mouse},
                                           Player{"mouse_3", 3U, Hands::Mouse},
                                           Player{"mouse_20261218", 20261218U, Hands::Mouse},
                                           Player{"keyboard_4", 4U, Hands::Keyboard},
                                           Player{"keyboard_5", 5U, Hands::Keyboard},
                                           Player{"keyboard_20261219", 20261219U, Hands::Keyboard}),
                         support::ByName);

} // namespace
} // namespace window::testing
