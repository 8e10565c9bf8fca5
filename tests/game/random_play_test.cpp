// A million actions of seeded random play on the windowless game, under its invariants after each.
#include "game/catalogue.h"
#include "game/messages.h"
#include "game/numbers.h"
#include "game/windowless.h"
#include "tests/support/game/invariants.h"
#include "tests/support/game/play_windowless.h"
#include "tests/support/game/random_player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace game::support {
namespace {

// What the million actions went through, so that the test knows its player
// reached every corner it means to.
struct Tally {
    int wins = 0;
    int losses = 0;
    // Times the elapsed seconds arrived at 32767, the largest std::int16_t; staying there is not
    // counted again.
    int clockBounds = 0;
    int unreadableSetUps = 0;
    int noPuzzleSetUps = 0;
    int boardClicksBeforeAnyPuzzle = 0;
    int windows = 0;

    friend std::ostream& operator<<(std::ostream& out, const Tally& t) {
        return out << t.windows << " windows, " << t.wins << " wins, " << t.losses << " losses, "
                   << t.clockBounds << " clocks at their bound, " << t.unreadableSetUps
                   << " set-ups of unreadable texts, " << t.noPuzzleSetUps
                   << " set-ups of numbers without a puzzle, " << t.boardClicksBeforeAnyPuzzle
                   << " board clicks before any puzzle";
    }
};

// The number a set-up is about to read, if the action is one.
std::optional<std::optional<double>> setUpNumber(const Action& action, const WindowlessGame& game) {
    // The two layers of the result mean different things: an empty outer optional is an action
    // that sets no puzzle, an empty inner one a set-up whose text is not a number.
    if (const auto* set = std::get_if<SetPuzzle>(&action)) {
        return std::optional<double>{set->number};
    }
    if (const auto* button = std::get_if<ClickButton>(&action);
        button && button->button == SetButton) {
        // Reads the box as it stands, so this has to be called before the action is played. An
        // unreadable text still gives a filled outer optional.
        return numberFromText(game.ui().text(PuzzleNumberBox));
    }
    return std::nullopt;
}

// Wins, losses and the clock's bound, as transitions the last action made.
void countEnds(Tally& tally, const WindowlessGame& game, const std::string& captionBefore,
               std::int16_t secondsBefore) {
    const WindowlessOperations& ui = game.ui();
    const std::string caption = ui.caption(MessageLine);
    // Only a changed caption counts, so a message that stays up is counted once. A tenth miss on a
    // won board writes failure and then success within one action, and so adds neither a loss nor
    // a win when the success text is unchanged.
    if (caption != captionBefore && caption == FailureMessage) {
        ++tally.losses;
    }
    if (caption != captionBefore && isSuccessMessage(caption)) {
        ++tally.wins;
    }
    const std::int16_t seconds = game.state().elapsedSeconds;
    if (seconds == std::numeric_limits<std::int16_t>::max() && secondsBefore != seconds) {
        ++tally.clockBounds;
    }
}

TEST(RandomPlay, AMillionEventsKeepEveryInvariantAfterEveryEvent) {
    constexpr int EventCount = 1'000'000;
    // A million events at ten thousand each make a hundred windows.
    constexpr int EventsPerWindow = 10'000;
    constexpr std::size_t RecentCount = 16;

    // The fixed seed makes a failing run repeatable.
    RandomPlayer player{20240611};
    Tally tally;
    std::unique_ptr<WindowlessGame> game;
    History history;
    std::deque<Action> recent;

    // Google Test evaluates streamed text only when an assertion fails, so this costs nothing on
    // the passing events.
    const auto context = [&](int index) {
        std::string text = "\nevent " + std::to_string(index) + " of window " +
                           std::to_string(tally.windows) + "; the actions before it:";
        for (const Action& e : recent) {
            text += "\n  " + describe(e);
        }
        return text;
    };

    for (int index = 0; index < EventCount; ++index) {
        // True at index 0 too, so game is set before its first use. The history and recent actions
        // describe one window and must be reset together with it.
        if (index % EventsPerWindow == 0) {
            game = std::make_unique<WindowlessGame>();
            history = {};
            recent.clear();
            player.openWindow();
            ++tally.windows;
            const auto atStart = breaches(game->ui(), game->state(), history);
            ASSERT_TRUE(atStart.empty()) << "after start-up:" << listed(atStart);
        }
        const Action action = player.next(game->ui());
        // Classified before the action is played, while the number box and the history still show
        // what the action will meet.
        if (const auto number = setUpNumber(action, *game)) {
            if (!*number) {
                ++tally.unreadableSetUps;
            } else if (!puzzleCatalogue(**number)) {
                ++tally.noPuzzleSetUps;
            }
        }
        // A visible answer cell covers the board cell, so such a click would not reach the board
        // and is left out.
        if (const auto* click = std::get_if<ClickCell>(&action);
            click && !history.puzzleLoaded && !game->ui().visible(answerCell(click->cell))) {
            ++tally.boardClicksBeforeAnyPuzzle;
        }
        const std::string captionBefore = game->ui().caption(MessageLine);
        const std::int16_t secondsBefore = game->state().elapsedSeconds;

        try {
            // Takes the history along with the game, so that the invariants checked next can
            // compare the window with what has been done to it.
            play(action, *game, history);
        } catch (const std::exception& error) {
            FAIL() << describe(action) << " threw: " << error.what() << context(index);
        }
        const auto found = breaches(game->ui(), game->state(), history);
        ASSERT_TRUE(found.empty())
            << "after " << describe(action) << ":" << listed(found) << context(index);

        countEnds(tally, *game, captionBefore, secondsBefore);
        // Added only after the checks, so a failure report names the failing action by itself and
        // lists up to sixteen that led to it.
        recent.push_back(action);
        if (recent.size() > RecentCount) {
            recent.pop_front();
        }
    }

    // The player's weights must take it through wins, losses and the clock's
    // bound, or the invariants above were never tested there.
    RecordProperty("tally", testing::PrintToString(tally));
    // EXPECT rather than ASSERT, so that every shortfall is reported in one run. A thousand wins
    // is an average of ten per window.
    EXPECT_GE(tally.wins, 1000) << tally;
    EXPECT_GE(tally.losses, 1000) << tally;
    EXPECT_GE(tally.clockBounds, 10) << tally;
    EXPECT_GE(tally.unreadableSetUps, 100) << tally;
    EXPECT_GE(tally.noPuzzleSetUps, 100) << tally;
    EXPECT_GE(tally.boardClicksBeforeAnyPuzzle, 100) << tally;
}

} // namespace
} // namespace game::support
