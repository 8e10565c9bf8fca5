// The board's ten lines, the 4 rows, 4 columns and 2 diagonals that must each hold every piece
// once.
#pragma once

#include "game/controls.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace game::support {

struct BoardLine {
    std::string_view name;
    std::array<int, BoardSide> cells{};
};

// Cells are row-major: index = 4 * row + column.
inline constexpr std::array<BoardLine, 10> BoardLines{{
    {"row 0", {0, 1, 2, 3}},
    {"row 1", {4, 5, 6, 7}},
    {"row 2", {8, 9, 10, 11}},
    {"row 3", {12, 13, 14, 15}},
    {"column 0", {0, 4, 8, 12}},
    {"column 1", {1, 5, 9, 13}},
    {"column 2", {2, 6, 10, 14}},
    {"column 3", {3, 7, 11, 15}},
    {"the main diagonal", {0, 5, 10, 15}},
    {"the other diagonal", {3, 6, 9, 12}},
}};

inline constexpr std::array<BoardLine, 2> Diagonals{BoardLines.at(8), BoardLines.at(9)};

// Whether the cell lies on either diagonal.
constexpr bool onADiagonal(int cell) {
    return std::any_of(Diagonals.begin(), Diagonals.end(), [cell](const BoardLine& line) {
        return std::find(line.cells.begin(), line.cells.end(), cell) != line.cells.end();
    });
}

} // namespace game::support
