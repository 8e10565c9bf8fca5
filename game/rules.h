// The game's rules in numbers: the miss limit, the clock's beat and the puzzle numbers' range.
#pragma once

namespace game {

// The tenth miss ends the game.
inline constexpr int MissLimit = 10;
// The clock ticks once a second while it runs.
inline constexpr int ClockInterval = 1000;
// The up and down buttons step the puzzle number within this range.
inline constexpr int LowestPuzzleNumber = 1;
inline constexpr int HighestPuzzleNumber = 100;

} // namespace game
