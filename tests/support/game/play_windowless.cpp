// Delivery of the player's actions to the windowless game.
#include "tests/support/game/play_windowless.h"

#include "tests/support/game/play.h"

namespace game::support {

void play(const Action& action, WindowlessGame& game, History& history) {
    play(action, game.ui(), game, history);
    // The windowless record logs every write; nothing here reads the log, and over
    // a million actions it would fill the memory.
    game.ui().clearEffects();
}

} // namespace game::support
