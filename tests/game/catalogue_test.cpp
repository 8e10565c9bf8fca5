// The ten puzzles: each obeys the rule and has exactly one solution.
#include "game/board_lines.h"
#include "game/catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace game {
namespace {

// Checks the tabled puzzles with a solver of its own. The rule check accepts a full grid only when
// each line holds 1 to 4 once; the search fills the cells in index order, drops a branch when a
// line repeats a digit, and passes each full grid to that check. The parameterised tests put every
// puzzle number through both, and a run on an empty board shows that the search misses nothing. In
// these grids 0 stands for an empty cell.
bool lineHoldsEachPieceOnce(const DigitGrid& grid, const BoardLine& line) {
    std::array<bool, 5> seen{};
    for (const int cell : line.cells) {
        const int digit = grid.at(cell);
        // The range is tested first, because an empty cell's 0 would index seen without an error
        // and pass as a digit.
        if (digit < 1 || digit > 4 || seen.at(digit)) {
            return false;
        }
        seen.at(digit) = true;
    }
    return true;
}

bool obeysRule(const DigitGrid& grid) {
    for (const BoardLine& line : boardLines()) {
        if (!lineHoldsEachPieceOnce(grid, line)) {
            return false;
        }
    }
    return true;
}

// Every grid that obeys the rule and agrees with the given cells, by trying each
// digit in each cell and pruning on lines that already repeat a digit.
void search(DigitGrid& grid, int cell, const DigitGrid& given, std::vector<DigitGrid>& found) {
    if (cell == 16) {
        if (obeysRule(grid)) {
            found.push_back(grid);
        }
        return;
    }
    for (std::int16_t digit = 1; digit <= 4; ++digit) {
        // A given cell admits only its own digit; 0 leaves the choice open.
        if (given.at(cell) != 0 && given.at(cell) != digit) {
            continue;
        }
        grid.at(cell) = digit;
        bool repeats = false;
        for (const BoardLine& line : boardLines()) {
            std::array<int, 5> count{};
            for (const int c : line.cells) {
                // Only cells up to the current one count. Later ones still hold 0, and two zeros
                // in a line would look like a repeat.
                if (c <= cell && ++count.at(grid.at(c)) > 1) {
                    repeats = true;
                }
            }
        }
        if (!repeats) {
            search(grid, cell + 1, given, found);
        }
        // Leaves the grid as the caller had it; solutions already found are copies.
        grid.at(cell) = 0;
    }
}

std::vector<DigitGrid> solutions(const DigitGrid& given) {
    DigitGrid grid{};
    std::vector<DigitGrid> found;
    search(grid, 0, given, found);
    return found;
}

class EveryPuzzle : public testing::TestWithParam<int> {
protected:
    Puzzle puzzle() const { return puzzleCatalogue(GetParam()).value(); }
};

TEST_P(EveryPuzzle, HasAnAnswerThatObeysTheRule) {
    EXPECT_TRUE(obeysRule(puzzle().answerDigits));
}

TEST_P(EveryPuzzle, GivesThreeCellsThatAgreeWithTheAnswer) {
    int given = 0;
    for (int i = 0; i < 16; ++i) {
        if (puzzle().givenDigits.at(i) != 0) {
            ++given;
            EXPECT_EQ(puzzle().givenDigits.at(i), puzzle().answerDigits.at(i)) << "cell " << i;
        }
    }
    EXPECT_EQ(given, 3);
}

TEST_P(EveryPuzzle, HasItsAnswerAsTheOnlySolutionOfItsGivenCells) {
    const auto found = solutions(puzzle().givenDigits);
    // Stops the test here when nothing was found, since front() needs at least one element.
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found.front(), puzzle().answerDigits);
}

// Range leaves out its end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(EveryNumber, EveryPuzzle, testing::Range(1, PuzzleCount + 1));

TEST(ExhaustiveSearch, FindsEverySolutionOfAnEmptyBoard) {
    // There are 48 diagonal Latin squares of order 4: the search must find them
    // all, or its "only one solution" above would prove nothing.
    EXPECT_EQ(solutions(DigitGrid{}).size(), 48U);
}

TEST(ThePuzzleCatalogue, SelectsOnlyTheWholeNumbersOfItsPuzzles) {
    // The near misses on both sides, such as 0.999999 and 10.000001, fail if the catalogue rounds
    // its number.
    for (const double number : {0.0, -1.0, 11.0, 100.0, 2.5, 0.999999, 10.000001, -0.0}) {
        EXPECT_FALSE(puzzleCatalogue(number).has_value()) << number;
    }
    for (int n = 1; n <= PuzzleCount; ++n) {
        EXPECT_TRUE(puzzleCatalogue(n).has_value()) << n;
    }
}

TEST(ThePuzzleCatalogue, GivesPuzzleOneAsTabled) {
    const Puzzle one = puzzleCatalogue(1).value();
    EXPECT_EQ(one.answerDigits, (DigitGrid{3, 1, 2, 4, 2, 4, 3, 1, 4, 2, 1, 3, 1, 3, 4, 2}));
    EXPECT_EQ(one.givenDigits, (DigitGrid{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 4, 0}));
}

} // namespace
} // namespace game
