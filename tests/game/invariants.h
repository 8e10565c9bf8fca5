// The game's invariants and the player's events, shared by the random-play test and the fuzzer.
#pragma once

#include "game/windowless.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace game::invariants {

// A press on Picture2(tile): a tile 0 to 3, or SelectionBox.
struct PressTile {
    int tile = 0;
    friend bool operator==(const PressTile&, const PressTile&) = default;
};
// The release of the pressed tile, inside it (a click) or elsewhere (none).
struct ReleaseTile {
    bool inside = true;
    friend bool operator==(const ReleaseTile&, const ReleaseTile&) = default;
};
// Press and release inside Picture2(tile).
struct ClickTile {
    int tile = 0;
    friend bool operator==(const ClickTile&, const ClickTile&) = default;
};
// A click on board cell 0 to 15, which a shown answer cell swallows.
struct ClickCell {
    int cell = 0;
    friend bool operator==(const ClickCell&, const ClickCell&) = default;
};
// A click on Command1 to Command4.
struct ClickButton {
    int number = 1;
    friend bool operator==(const ClickButton&, const ClickButton&) = default;
};
// One tick of Timer1, delivered only while it runs.
struct Tick {
    friend bool operator==(const Tick&, const Tick&) = default;
};
// A run of ticks: a short one of up to MaxShortTickRun, or a long one of
// LongTickRun, nine of which take the clock past its bound.
struct Ticks {
    int count = 1;
    friend bool operator==(const Ticks&, const Ticks&) = default;
};
// The player types into Text1: any bytes, well-formed UTF-8 or not.
struct TypeText {
    std::string text;
    friend bool operator==(const TypeText&, const TypeText&) = default;
};
// The player types a number as plain digits into Text1 and clicks Command1.
struct SetPuzzle {
    int number = 1;
    friend bool operator==(const SetPuzzle&, const SetPuzzle&) = default;
};

using Event = std::variant<PressTile, ReleaseTile, ClickTile, ClickCell, ClickButton, Tick, Ticks,
                           TypeText, SetPuzzle>;

// The operands an event can carry: what the byte encoding below can express.
inline constexpr int MaxShortTickRun = 256;
inline constexpr int LongTickRun = 4096;
inline constexpr int HighestSetNumber = 12;
inline constexpr std::size_t MaxTypedBytes = 255;

// "click cell 7", "type \"1\\xFF\"": how a failure names an event.
std::string describe(const Event& event);

// Bytes to events, for the fuzzer: every byte string decodes. Each event starts
// with one byte, the high nibble its kind and the low nibble its operand:
//   0x0t press tile t (t % 5, 4 standing for the selection box)
//   0x1i release, inside when i is odd
//   0x2t, 0x3t click tile t (as for a press)
//   0x4c to 0x7c, 0xDc to 0xFc click cell c
//   0x8b click Command(1 + b % 4)
//   0x9_ one tick
//   0xAh n 1 + n ticks, for h < 15; 0xAF alone is LongTickRun ticks
//   0xBn type n bytes (n < 15), or, for n = 15, as many as the next byte says
//   0xCn type number n % 13 and set it
// Operands cut off by the end of the input read as 0, and a text as far as it goes.
std::vector<Event> decodeEvents(std::span<const std::uint8_t> bytes);

// Events to the bytes that decode back to them; throws std::invalid_argument
// for an operand the encoding cannot carry.
std::vector<std::uint8_t> encodeEvents(const std::vector<Event>& events);

// What the events sent so far tell, which the game's state cannot: whether a
// set-up ever ran and whether one loaded a puzzle. Tracked by apply() from the
// events themselves, so a set-up that fails to load its puzzle shows up.
struct History {
    bool setUp = false;
    bool puzzleLoaded = false;
};

// Delivers the event to the game as the window would, and notes it in the history.
void apply(const Event& event, WindowlessGame& game, History& history);

// Every invariant the game breaks in its present state, one readable line each
// ("Picture1(7).BackColor is 0x00FF0000, but its answer cell holds 0x0000FFFF");
// empty when all hold.
std::vector<std::string> breaches(const WindowlessGame& game, const History& history);

} // namespace game::invariants
