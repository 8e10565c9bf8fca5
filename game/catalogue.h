// The ten built-in puzzles.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace game {

// Sixteen digits, row-major over the board. Digit d names the piece of tile
// d - 1 (1 for tile 0, 4 for tile 3); 0 means no piece.
using DigitGrid = std::array<std::int16_t, 16>;

struct Puzzle {
    // The solution: every cell 1 to 4.
    DigitGrid answerDigits{};
    // The three cells the puzzle starts with, 0 elsewhere.
    DigitGrid givenDigits{};
};

inline constexpr int PuzzleCount = 10;

// The puzzle numbered exactly 1, 2, ... or 10; none for any other number.
std::optional<Puzzle> puzzleCatalogue(double number);

} // namespace game
