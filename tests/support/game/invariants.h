// The game's invariants, checked through the operations on the windowless game and the window
// alike.
#pragma once

#include "game/game.h"
#include "game/operations.h"
#include "tests/support/game/history.h"

#include <string>
#include <vector>

namespace game::support {

// Every invariant the game breaks in its present state, read through its
// operations and its variables, one readable line each ("board cell 7 background
// is 0x00FF0000, but its answer cell holds 0x0000FFFF"); empty when all hold.
std::vector<std::string> breaches(const Operations& ui, const Game& game, const History& history);

// The lines of breaches as a failure message lists them: each on a line of its own, indented.
std::string listed(const std::vector<std::string>& lines);

} // namespace game::support
