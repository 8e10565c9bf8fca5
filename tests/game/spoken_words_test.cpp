// The board's places as a screen reader tells them, and nothing for a place the board lacks.
#include "game/spoken_words.h"
#include "tests/support/game/test_names.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace game {
namespace {

// Checks the Japanese wording that the spoken functions give to rows, columns, cells, lines and
// controls. Each table row sends one index through rowName, columnName and cellPlace together,
// which shows where their ranges part: rows and columns end at 3, cells at 15. An index outside a
// range must give an empty string, down to the smallest int.
struct Place {
    const char* name;
    int index;
    const char* row;
    const char* column;
    const char* cell;
};

class APlace : public testing::TestWithParam<Place> {};

TEST_P(APlace, IsCountedFromOneAndOnlyOnTheBoard) {
    const Place& place = GetParam();
    EXPECT_EQ(spoken::rowName(place.index), place.row);
    EXPECT_EQ(spoken::columnName(place.index), place.column);
    EXPECT_EQ(spoken::cellPlace(place.index), place.cell);
}

constexpr int Largest = std::numeric_limits<int>::max();
constexpr int Smallest = std::numeric_limits<int>::min();

// Index 4 is past the last row and column but is still a cell: 4 / 4 = 1 and 4 % 4 = 0, counted
// from one, give row 2, column 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, APlace,
    testing::Values(Place{"the_first", 0, "1行", "1列", "1行1列"},
                    Place{"the_last_row_and_a_cell_in_the_first", 3, "4行", "4列", "1行4列"},
                    Place{"beyond_the_rows_a_cell_of_the_second", 4, "", "", "2行1列"},
                    Place{"the_last_cell", 15, "", "", "4行4列"},
                    Place{"beyond_the_cells", 16, "", "", ""}, Place{"below_zero", -1, "", "", ""},
                    Place{"the_largest_int", Largest, "", "", ""},
                    Place{"the_smallest_int", Smallest, "", "", ""}),
    support::ByName);

TEST(TheSpokenWords, NameEachLineAsAPlayerReadsTheBoard) {
    EXPECT_EQ(spoken::lineName(boardRow(1)), "2行");
    EXPECT_EQ(spoken::lineName(boardColumn(3)), "4列");
    EXPECT_EQ(spoken::lineName(boardDiagonal(LineKind::FallingDiagonal)), "右下がりの斜め");
    EXPECT_EQ(spoken::lineName(boardDiagonal(LineKind::RisingDiagonal)), "左下がりの斜め");
}

TEST(TheSpokenWords, NameTheCellsByTheirPlaceAndTheTilesByTheirBirds) {
    // Cell 6 has 6 / 4 = 1 and 6 % 4 = 2, so row 2, column 3.
    EXPECT_EQ(spoken::controlName(boardCell(6)), "盤面 2行3列");
    EXPECT_EQ(spoken::controlName(answerCell(12)), "解答 4行1列");
    EXPECT_EQ(spoken::controlName(tile(2)), "ヤマセミの写真");
    EXPECT_EQ(spoken::controlName(SelectionBox), "選択した写真");
    EXPECT_EQ(spoken::controlName(MessageLine), "") << "a label's caption is its name";
    EXPECT_EQ(spoken::pictureDescription({}), "空き");
}

} // namespace
} // namespace game
