// The puzzle data: each answer row by row, and its three given cells.
#include "game/catalogue.h"

namespace game {

namespace {

// Looks a puzzle up in a constant table and expands it into two full grids. An entry holds its
// whole answer but only three cell-and-digit pairs for the givens, which puzzleCatalogue() writes
// into a grid that starts as zeros. The table's order is the numbering, so moving an entry
// renumbers the puzzles.
struct Given {
    int cell;
    std::int16_t digit;
};

struct Entry {
    DigitGrid answer;
    std::array<Given, 3> given;
};

// clang-format off
constexpr std::array<Entry, PuzzleCount> Puzzles{{
    {{3, 1, 2, 4,  2, 4, 3, 1,  4, 2, 1, 3,  1, 3, 4, 2}, {{{7, 1}, {11, 3}, {14, 4}}}},
    {{3, 4, 2, 1,  1, 2, 4, 3,  4, 3, 1, 2,  2, 1, 3, 4}, {{{3, 1}, {9, 3}, {15, 4}}}},
    {{3, 4, 2, 1,  2, 1, 3, 4,  1, 2, 4, 3,  4, 3, 1, 2}, {{{0, 3}, {2, 2}, {7, 4}}}},
    {{4, 3, 2, 1,  1, 2, 3, 4,  3, 4, 1, 2,  2, 1, 4, 3}, {{{4, 1}, {5, 2}, {14, 4}}}},
    {{2, 4, 3, 1,  1, 3, 4, 2,  4, 2, 1, 3,  3, 1, 2, 4}, {{{9, 2}, {12, 3}, {15, 4}}}},
    {{1, 4, 2, 3,  2, 3, 1, 4,  3, 2, 4, 1,  4, 1, 3, 2}, {{{0, 1}, {4, 2}, {7, 4}}}},
    {{2, 1, 3, 4,  3, 4, 2, 1,  4, 3, 1, 2,  1, 2, 4, 3}, {{{3, 4}, {4, 3}, {13, 2}}}},
    {{4, 3, 1, 2,  1, 2, 4, 3,  2, 1, 3, 4,  3, 4, 2, 1}, {{{0, 4}, {9, 1}, {10, 3}}}},
    {{1, 2, 3, 4,  4, 3, 2, 1,  2, 1, 4, 3,  3, 4, 1, 2}, {{{4, 4}, {5, 3}, {15, 2}}}},
    {{4, 2, 1, 3,  3, 1, 2, 4,  2, 4, 3, 1,  1, 3, 4, 2}, {{{0, 4}, {6, 2}, {11, 1}}}},
}};
// clang-format on

} // namespace

std::optional<Puzzle> puzzleCatalogue(double number) {
    for (int n = 1; n <= PuzzleCount; ++n) {
        // Compared as doubles, so only exact whole numbers match: 2.0 finds the entry at index 1,
        // while 2.5, 0 and NaN match no n and end at nullopt.
        if (number == n) {
            const Entry& entry = Puzzles.at(static_cast<std::size_t>(n - 1));
            Puzzle puzzle{entry.answer, {}};
            for (const auto [cell, digit] : entry.given) {
                puzzle.givenDigits.at(static_cast<std::size_t>(cell)) = digit;
            }
            return puzzle;
        }
    }
    return std::nullopt;
}

} // namespace game
