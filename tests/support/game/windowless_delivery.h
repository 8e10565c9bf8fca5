// The player's events delivered to the windowless game.
#pragma once

#include "game/windowless.h"
#include "tests/support/game/events.h"
#include "tests/support/game/history.h"

namespace game::support {

// Delivers the event to the game as the window would, and notes it in the history.
void apply(const Event& event, WindowlessGame& game, History& history);

} // namespace game::support
