// The board's geometry: the ten lines of the rule and the lines through each cell.
#include "game/board_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace game {
namespace {

// Checks the board's geometry against tables written out by hand: the full list of lines with
// their cells, the lines found through a chosen cell, and the conversion between a cell index and
// its row and column. The expected values do not come from the code under test, so a slip in its
// arithmetic cannot appear on both sides. Names are compared as well as cells, so the order and
// wording of the lines are held too.
struct ExpectedLine {
    const char* name;
    std::array<int, BoardSide> cells;
};

// Written out as a player counts them on the board, row-major from the top left.
constexpr std::array<ExpectedLine, LineCount> TheRulesLines{{
    {"row 0", {0, 1, 2, 3}},
    {"row 1", {4, 5, 6, 7}},
    {"row 2", {8, 9, 10, 11}},
    {"row 3", {12, 13, 14, 15}},
    {"column 0", {0, 4, 8, 12}},
    {"column 1", {1, 5, 9, 13}},
    {"column 2", {2, 6, 10, 14}},
    {"column 3", {3, 7, 11, 15}},
    {"the falling diagonal", {0, 5, 10, 15}},
    {"the rising diagonal", {3, 6, 9, 12}},
}};

TEST(TheBoardsLines, AreTheFourRowsTheFourColumnsAndBothDiagonalsInOrder) {
    const auto lines = boardLines();
    // at() throws past the end of the table, so a surplus line fails the test instead of reading
    // beyond it.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lineName(lines.at(i)), TheRulesLines.at(i).name);
        EXPECT_EQ(lines.at(i).cells, TheRulesLines.at(i).cells) << TheRulesLines.at(i).name;
    }
}

struct CellLines {
    int cell;
    std::vector<const char*> names;
};

class TheLinesThroughACell : public testing::TestWithParam<CellLines> {};

TEST_P(TheLinesThroughACell, AreItsRowItsColumnAndTheDiagonalsItLiesOn) {
    std::vector<std::string> names;
    for (const BoardLine& line : linesThrough(GetParam().cell)) {
        names.push_back(lineName(line));
        EXPECT_TRUE(line.holds(GetParam().cell)) << lineName(line);
    }
    // The expected names become std::string first, so the comparison is of texts and their order,
    // not of pointers.
    EXPECT_EQ(names, std::vector<std::string>(GetParam().names.begin(), GetParam().names.end()));
    // A row and a column give two names, so a third must be a diagonal: cell 0 has three, cell 1
    // two.
    EXPECT_EQ(onADiagonal(GetParam().cell), names.size() > 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TheLinesThroughACell,
    testing::Values(CellLines{0, {"row 0", "column 0", "the falling diagonal"}},
                    CellLines{1, {"row 0", "column 1"}},
                    CellLines{3, {"row 0", "column 3", "the rising diagonal"}},
                    CellLines{6, {"row 1", "column 2", "the rising diagonal"}},
                    CellLines{7, {"row 1", "column 3"}},
                    CellLines{10, {"row 2", "column 2", "the falling diagonal"}},
                    CellLines{12, {"row 3", "column 0", "the rising diagonal"}},
                    CellLines{15, {"row 3", "column 3", "the falling diagonal"}}),
    [](const auto& info) { return "cell_" + std::to_string(info.param.cell); });

TEST(ACellsPlace, IsItsRowAndColumnCountedFromTheTopLeft) {
    for (int cell = 0; cell < CellCount; ++cell) {
        EXPECT_EQ(cellAt(rowOf(cell), columnOf(cell)), cell);
    }
    // Fixed values, since the round trip alone would also pass with row and column swapped in both
    // directions.
    EXPECT_EQ(rowOf(7), 1);
    EXPECT_EQ(columnOf(7), 3);
    EXPECT_EQ(cellAt(3, 0), 12);
}

} // namespace
} // namespace game
