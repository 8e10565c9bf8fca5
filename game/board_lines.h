// The board's geometry: a cell's row and column, and the ten lines the rule runs along.
#pragma once

#include "game/controls.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

constexpr int rowOf(int cell) {
    return cell / BoardSide;
}
constexpr int columnOf(int cell) {
    return cell % BoardSide;
}
constexpr int cellAt(int row, int column) {
    return row * BoardSide + column;
}

// A row, a column, the diagonal from the top left (falling) or the one from the top right
// (rising).
enum class LineKind : std::uint8_t { Row, Column, FallingDiagonal, RisingDiagonal };

struct BoardLine {
    LineKind kind = LineKind::Row;
    // The row's or column's number from 0; 0 for a diagonal.
    int index = 0;
    // Its cells from the top, or from the left along a row.
    std::array<int, BoardSide> cells{};

    [[nodiscard]] constexpr bool holds(int cell) const {
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    }
};

constexpr BoardLine boardRow(int row) {
    BoardLine line{LineKind::Row, row, {}};
    for (int i = 0; i < BoardSide; ++i) {
        line.cells.at(i) = cellAt(row, i);
    }
    return line;
}

constexpr BoardLine boardColumn(int column) {
    BoardLine line{LineKind::Column, column, {}};
    for (int i = 0; i < BoardSide; ++i) {
        line.cells.at(i) = cellAt(i, column);
    }
    return line;
}

constexpr BoardLine boardDiagonal(LineKind kind) {
    BoardLine line{kind, 0, {}};
    for (int i = 0; i < BoardSide; ++i) {
        line.cells.at(i) = cellAt(i, kind == LineKind::FallingDiagonal ? i : BoardSide - 1 - i);
    }
    return line;
}

inline constexpr int LineCount = 2 * BoardSide + 2;

// The lines that must each hold every piece once: the rows from the top, the columns from the
// left, then the falling and the rising diagonal.
constexpr std::array<BoardLine, LineCount> boardLines() {
    std::array<BoardLine, LineCount> lines{};
    for (int i = 0; i < BoardSide; ++i) {
        lines.at(i) = boardRow(i);
        lines.at(BoardSide + i) = boardColumn(i);
    }
    lines.at(LineCount - 2) = boardDiagonal(LineKind::FallingDiagonal);
    lines.at(LineCount - 1) = boardDiagonal(LineKind::RisingDiagonal);
    return lines;
}

constexpr bool onADiagonal(int cell) {
    return boardDiagonal(LineKind::FallingDiagonal).holds(cell) ||
           boardDiagonal(LineKind::RisingDiagonal).holds(cell);
}

// The lines through a cell, in the order of boardLines(): its row, its column, and the
// diagonals it lies on.
inline std::vector<BoardLine> linesThrough(int cell) {
    std::vector<BoardLine> through;
    for (const BoardLine& line : boardLines()) {
        if (line.holds(cell)) {
            through.push_back(line);
        }
    }
    return through;
}

// "row 0", "column 3", "the falling diagonal": how a failing test or a log names a line.
std::string lineName(const BoardLine& line);

} // namespace game
