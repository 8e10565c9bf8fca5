// A million events through the real window: its memory must stay flat.
#include "game/messages.h"
#include "tests/support/game/invariants.h"
#include "tests/support/window/both_games.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>

namespace window::testing {
namespace {

// Resident memory of this process, from the kernel's own count of pages.
long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

TEST(ASoakOfAMillionEvents, KeepsTheWindowsResidentMemoryWithinOneMebibyteAfterWarmingUp) {
    const int Events = qEnvironmentVariableIntValue("SOAK_EVENTS") > 0
                           ? qEnvironmentVariableIntValue("SOAK_EVENTS")
                           : 1'000'000;
    constexpr int WarmUp = 100'000;
    constexpr long OneMebibyte = 1024L * 1024L;
    constexpr int PaintEvery = 8;
    BothGames games(424242U);
    long settled = 0;
    long highest = 0;
    int wins = 0;
    for (int n = 1; n <= Events; ++n) {
        const bool wonBefore = game::isSuccessMessage(games.messageLine());
        games.playRandomAction();
        wins += !wonBefore && game::isSuccessMessage(games.messageLine()) ? 1 : 0;
        // Let the window paint what the events changed, as it does when it is idle.
        if (n % PaintEvery == 0) {
            QCoreApplication::processEvents();
        }
        if (n == WarmUp) {
            settled = residentBytes();
        } else if (n > WarmUp && n % 10'000 == 0) {
            highest = std::max(highest, residentBytes());
        }
    }
    EXPECT_GT(wins, 100) << "the soak hardly played whole games";
    EXPECT_EQ(games.real(), games.windowless()) << "the window and the game drifted apart";
    const auto found = games.realBreaches();
    EXPECT_TRUE(found.empty()) << "the window broke:" << game::support::listed(found);
    EXPECT_LT(highest - settled, OneMebibyte)
        << "resident memory grew from " << settled << " to " << highest << " bytes";
    std::cout << "resident memory after " << WarmUp << " events: " << settled
              << " bytes; highest after: " << highest << " bytes; games won: " << wins << '\n';
}

} // namespace
} // namespace window::testing
