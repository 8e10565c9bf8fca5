// The fuzz target: bytes decoded into actions for a fresh game, its invariants checked after each.
#include "game/windowless.h"
#include "tests/support/game/actions.h"
#include "tests/support/game/invariants.h"
#include "tests/support/game/play_windowless.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <span>
#include <string>
#include <vector>

namespace {

using game::support::Action;

// `applied` is how many actions had been delivered when the breach showed: 0
// means right after start-up.
[[noreturn]] void report(const std::vector<Action>& actions, std::size_t applied,
                         const std::vector<std::string>& lines) {
    // Zero needs its own branch: there is no action to name yet, and the unsigned `applied - 1`
    // would wrap round.
    if (applied == 0) {
        std::fprintf(stderr, "\nThe game broke its invariants right after start-up:\n");
    } else {
        std::fprintf(stderr, "\nThe game broke its invariants after action %zu of %zu (%s):\n",
                     applied - 1, actions.size(),
                     game::support::describe(actions.at(applied - 1)).c_str());
    }
    for (const std::string& line : lines) {
        std::fprintf(stderr, "  %s\n", line.c_str());
    }
    if (applied > 0) {
        std::fprintf(stderr, "The actions up to it:\n");
    }
    for (std::size_t i = 0; i < applied; ++i) {
        std::fprintf(stderr, "  %zu: %s\n", i, game::support::describe(actions.at(i)).c_str());
    }
    // The abort is what makes libFuzzer count the input as a crash and keep it.
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<Action> actions = game::support::decodeActions(std::span{data, size});
    game::WindowlessGame game;
    game::support::History history;
    // Captured by reference, so each call sees the game as it stands and the same history that
    // play() is given.
    const auto breaches = [&] { return game::support::breaches(game.ui(), game.state(), history); };
    // Checked before the first action, so that a breach of start-up is not blamed on it.
    if (auto found = breaches(); !found.empty()) {
        report(actions, 0, found);
    }
    for (std::size_t i = 0; i < actions.size(); ++i) {
        try {
            game::support::play(actions[i], game, history);
        } catch (const std::exception& error) {
            // The action that threw counts as delivered: for i = 2 the report gets 3, names action
            // 2 and lists actions 0 to 2. Since report() does not return, the check below runs
            // only after an action that completed.
            report(actions, i + 1, {std::string{"the action threw: "} + error.what()});
        }
        if (auto found = breaches(); !found.empty()) {
            report(actions, i + 1, found);
        }
    }
    return 0;
}
