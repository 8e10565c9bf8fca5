// Delivery of the player's events to the windowless game.
#include "tests/support/game/windowless_delivery.h"

#include "tests/support/game/delivery.h"

namespace game::support {

void apply(const Event& event, WindowlessGame& game, History& history) {
    deliver(event, game.ui(), game, history);
    // The windowless record logs every write; nothing here reads the log, and over
    // a million events it would fill the memory.
    game.ui().clearEffects();
}

} // namespace game::support
