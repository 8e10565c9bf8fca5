// The player's actions delivered to the real window through the driver: mouse actions, typing,
// ticks.
#pragma once

#include "tests/support/game/actions.h"
#include "tests/support/game/history.h"
#include "tests/support/window/window_driver.h"

namespace window::testing {

// Delivers the action to the window as a person makes it, and notes it in the
// history: a click is a press and a release at the control's centre, where Qt
// decides what is hit; a release outside its tile lets go over board cell 0,
// which must take no click either; text is typed through the input method; a
// tick is the clock's timer action, sent only while the timer runs. A press must
// be followed by its release: with the button held there is nothing else to do,
// so any other action then is a fault of the caller's and throws
// std::logic_error. Text that is not well-formed UTF-8 cannot be typed and
// throws std::invalid_argument.
void play(const game::support::Action& action, WindowDriver& window,
          game::support::History& history);

// A keyboard player's hands: what the mouse player clicks, this one reaches by
// key on the focused control. A click on a tile, the selection box or a board
// cell is Space or Enter on it, by turns; every other click on a tile is instead
// its digit on a focused board cell; a button is pushed with Enter or Space. The
// focus is put on the control as Tab would put it there. Presses released
// elsewhere, typing and ticks stay as the mouse player makes them.
class KeyboardHands {
public:
    void play(const game::support::Action& action, WindowDriver& window,
              game::support::History& history);

private:
    int turn_ = 0;
};

} // namespace window::testing
