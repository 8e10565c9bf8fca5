// Which event of which control runs which handler: the one table both the window and the
// windowless game deliver by.
#pragma once

#include "game/controls.h"
#include "game/game.h"

#include <cstdint>
#include <span>

namespace game {

enum class Event : std::uint8_t {
    // The window is built, before it shows.
    Load,
    // A mouse button goes down on a picture box, any button.
    Press,
    // A left press released on the same control, or a button pushed.
    Click,
    // The clock's interval has passed.
    Tick,
};

// Every handler takes the control's memberIndex(), which only handlers of the board and the tile
// row use.
using Handler = void (*)(Game& game, int index);

struct EventBinding {
    ControlId control;
    Event event = Event::Click;
    Handler handler = nullptr;
};

// Every binding of the window; an event not listed has no handler and does nothing.
std::span<const EventBinding> eventBindings();

// Runs the handler bound to this event of this control; false when there is none.
bool deliver(Game& game, ControlId control, Event event);

} // namespace game
