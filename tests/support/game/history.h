// What the actions played so far tell of a game that its state cannot, noted by every playing.
#pragma once

#include "game/operations.h"
#include "tests/support/game/actions.h"

namespace game::support {

// Whether a set-up ever ran and whether one loaded a puzzle, noted from the
// actions themselves, so that a set-up that fails to load its puzzle shows up;
// and how many ticks the clock took, so that two games driven alike can be seen
// to tick alike.
struct History {
    bool setUp = false;
    bool puzzleLoaded = false;
    long long ticksDelivered = 0;

    friend bool operator==(const History&, const History&) = default;
};

// Notes the set-up the action is about to run, if it runs one, reading the
// puzzle-number box as it is before the action. Playing an action calls it first.
void noteSetUp(const Action& action, const Operations& ui, History& history);

} // namespace game::support
