// The player's actions delivered to the windowless game.
#pragma once

#include "game/windowless.h"
#include "tests/support/game/actions.h"
#include "tests/support/game/history.h"

namespace game::support {

// Delivers the action to the game as the window would, and notes it in the history.
void play(const Action& action, WindowlessGame& game, History& history);

} // namespace game::support
