// The table of event bindings: each event reaches at most one handler, and unbound events do
// nothing.
#include "game/events.h"
#include "game/layout.h"
#include "game/windowless.h"
#include "tests/support/game/test_names.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace game {
namespace {

// The window connects every row of the table, the windowless game runs the first
// match: a second row for the same event would make the two play differently.
TEST(TheEventTable, BindsEachEventOfEachControlOnce) {
    std::set<std::pair<ControlId, Event>> seen;
    for (const EventBinding& binding : eventBindings()) {
        // insert() reports false in second when the pair is already in the set, which is how a
        // repeated binding shows.
        EXPECT_TRUE(seen.insert({binding.control, binding.event}).second)
            << controlName(binding.control) << " is bound twice to one event";
        EXPECT_NE(binding.handler, nullptr) << controlName(binding.control);
    }
}

TEST(TheEventTable, BindsOnlyControlsThatTheWindowHas) {
    for (const EventBinding& binding : eventBindings()) {
        // Only whether the lookup throws matters, so its result is discarded.
        EXPECT_NO_THROW((void)layoutOf(binding.control)) << controlName(binding.control);
    }
}

struct UnboundEvent {
    // Written with underscores because googletest accepts only letters, digits and underscores in
    // the name of a parameterised case.
    const char* name;
    ControlId control;
    Event event;
};

class AnUnboundEvent : public testing::TestWithParam<UnboundEvent> {};

TEST_P(AnUnboundEvent, RunsNoHandlerAndChangesNothing) {
    WindowlessGame game;
    // The event meets a game in progress, so a handler run by mistake has a count and a clock to
    // disturb. Clearing the effects keeps set-up's own writes out of the check.
    game.type(PuzzleNumberBox, "1");
    game.clickButton(SetButton);
    game.ui().clearEffects();
    // A copy, since a reference would follow any change and compare the state with itself.
    const Game before = game.state();

    EXPECT_FALSE(deliver(game.state(), GetParam().control, GetParam().event));

    EXPECT_TRUE(game.ui().effects().empty());
    EXPECT_EQ(game.state().selectedTile, before.selectedTile);
    EXPECT_EQ(game.state().missCount, before.missCount);
    EXPECT_EQ(game.state().elapsedSeconds, before.elapsedSeconds);
}

// Some controls here do answer another event: the set button takes a click but not a press.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnUnboundEvent,
    testing::Values(UnboundEvent{"a_click_on_an_answer_cell", answerCell(5), Event::Click},
                    UnboundEvent{"a_press_on_a_board_cell", boardCell(5), Event::Press},
                    UnboundEvent{"a_click_on_the_decoration", Decoration, Event::Click},
                    UnboundEvent{"a_click_on_the_empty_picture", EmptyPicture, Event::Click},
                    UnboundEvent{"a_click_on_the_message_line", MessageLine, Event::Click},
                    UnboundEvent{"a_click_on_the_time_box", TimeBox, Event::Click},
                    UnboundEvent{"a_press_on_the_set_button", SetButton, Event::Press},
                    UnboundEvent{"a_tick_of_a_button", UpButton, Event::Tick},
                    UnboundEvent{"a_load_of_a_board_cell", boardCell(0), Event::Load}),
    support::ByName);

TEST(TheEventTable, RunsTheLoadOfTheWindowAsTheWindowStarts) {
    // Built from its parts because a WindowlessGame has already been through start-up once
    // constructed; here the load itself must do the work. The operations come first, as the game
    // writes through them.
    WindowlessOperations ui;
    Game game(ui);
    ASSERT_TRUE(deliver(game, TheWindow, Event::Load));
    EXPECT_EQ(game.elapsedSeconds, -1);
    EXPECT_EQ(ui.text(TimeBox), "-1:-1:-1");
    EXPECT_EQ(ui.interval(Clock), 0);
}

} // namespace
} // namespace game
