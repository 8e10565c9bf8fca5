// The one reading of the player's actions as a game's inputs, for every target that takes them.
#pragma once

#include "game/controls.h"
#include "game/operations.h"
#include "tests/support/game/actions.h"
#include "tests/support/game/history.h"

#include <string>
#include <type_traits>
#include <variant>

namespace game::support {

// A target takes the player's inputs as the windowless game does:
//   pressTile(index), releaseTile(inside), clickTile(index), clickCell(cell),
//   clickButton(button), type(box, text), and tick(), which delivers a tick
//   only while the clock runs and says whether it did.
// `ui` is the target's operations, read for the history before the action.
template <class Target>
void play(const Action& action, const Operations& ui, Target& target, History& history) {
    noteSetUp(action, ui, history);
    const auto ticks = [&](int count) {
        for (int delivered = 0; delivered < count && target.tick(); ++delivered) {
            ++history.ticksDelivered;
        }
    };
    const auto type = [&](const std::string& text) { target.type(PuzzleNumberBox, text); };
    std::visit(
        [&](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, PressTile>) {
                target.pressTile(e.tile);
            } else if constexpr (std::is_same_v<E, ReleaseTile>) {
                target.releaseTile(e.inside);
            } else if constexpr (std::is_same_v<E, ClickTile>) {
                target.clickTile(e.tile);
            } else if constexpr (std::is_same_v<E, ClickCell>) {
                target.clickCell(e.cell);
            } else if constexpr (std::is_same_v<E, ClickButton>) {
                target.clickButton(e.button);
            } else if constexpr (std::is_same_v<E, Tick>) {
                ticks(1);
            } else if constexpr (std::is_same_v<E, Ticks>) {
                ticks(e.count);
            } else if constexpr (std::is_same_v<E, TypeText>) {
                type(e.text);
            } else {
                static_assert(std::is_same_v<E, SetPuzzle>);
                type(std::to_string(e.number));
                target.clickButton(SetButton);
            }
        },
        action);
}

} // namespace game::support
