// The player's actions, how a failure names them, and their byte encoding for the fuzzer.
#pragma once

#include "game/controls.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace game::support {

// A press on a member of the tile row: a tile 0 to 3, or SelectionBoxIndex.
struct PressTile {
    int tile = 0;
    friend bool operator==(const PressTile&, const PressTile&) = default;
};
// The release of the pressed tile, inside it (a click) or elsewhere (none).
struct ReleaseTile {
    bool inside = true;
    friend bool operator==(const ReleaseTile&, const ReleaseTile&) = default;
};
// Press and release inside a member of the tile row.
struct ClickTile {
    int tile = 0;
    friend bool operator==(const ClickTile&, const ClickTile&) = default;
};
// A click on board cell 0 to 15, which a shown answer cell swallows.
struct ClickCell {
    int cell = 0;
    friend bool operator==(const ClickCell&, const ClickCell&) = default;
};
// A click on the set, answer, up or down button.
struct ClickButton {
    ButtonId button = SetButton;
    friend bool operator==(const ClickButton&, const ClickButton&) = default;
};
// One tick of the clock, delivered only while it runs.
struct Tick {
    friend bool operator==(const Tick&, const Tick&) = default;
};
// A run of ticks, each delivered only while the clock runs: a short one of up to
// MaxShortTickRun, or a long one of LongTickRun, nine of which take the clock
// past its bound.
struct Ticks {
    int count = 1;
    friend bool operator==(const Ticks&, const Ticks&) = default;
};
// The player types into the puzzle-number box, replacing what it holds: any
// bytes, well-formed UTF-8 or not.
struct TypeText {
    std::string text;
    friend bool operator==(const TypeText&, const TypeText&) = default;
};
// The player types a number as plain digits into the puzzle-number box and
// clicks the set button.
struct SetPuzzle {
    int number = 1;
    friend bool operator==(const SetPuzzle&, const SetPuzzle&) = default;
};

using Action = std::variant<PressTile, ReleaseTile, ClickTile, ClickCell, ClickButton, Tick, Ticks,
                            TypeText, SetPuzzle>;

// The operands an action can carry: what the byte encoding below can express.
inline constexpr int MaxShortTickRun = 256;
inline constexpr int LongTickRun = 4096;
inline constexpr int HighestSetNumber = 12;
inline constexpr std::size_t MaxTypedBytes = 255;

// "click cell 7", "click answer button", "type \"1\\xFF\"": how a failure names an action.
std::string describe(const Action& action);

// Bytes to actions, for the fuzzer: every byte string decodes. Each action starts
// with one byte, the high nibble its kind and the low nibble its operand:
//   0x0t press tile t (t % 5, 4 standing for the selection box)
//   0x1i release, inside when i is odd
//   0x2t, 0x3t click tile t (as for a press)
//   0x4c to 0x7c, 0xDc to 0xFc click cell c
//   0x8b click button b % 4: the set, answer, up and down buttons in that order
//   0x9_ one tick
//   0xAh n 1 + n ticks, for h < 15; 0xAF alone is LongTickRun ticks
//   0xBn type n bytes (n < 15), or, for n = 15, as many as the next byte says
//   0xCn type number n % 13 and set it
// Operands cut off by the end of the input read as 0, and a text as far as it goes.
std::vector<Action> decodeActions(std::span<const std::uint8_t> bytes);

// Actions to the bytes that decode back to them; throws std::invalid_argument
// for an operand the encoding cannot carry.
std::vector<std::uint8_t> encodeActions(const std::vector<Action>& actions);

} // namespace game::support
