// The benchmarks' arithmetic: a wrong median or a miscounted pixel would make every figure wrong.
#include "pixels.h"
#include "stats.h"
#include "tests/support/game/test_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace {

struct Case {
    const char* name;
    std::vector<double> samples;
    double p;
    double expected;

    // GoogleTest finds this function by argument-dependent lookup and prints the case's name on a
    // failure instead of the struct's bytes.
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class NearestRankPercentile : public testing::TestWithParam<Case> {};

TEST_P(NearestRankPercentile, IsTheSmallestSampleWithThatShareAtOrBelowIt) {
    EXPECT_DOUBLE_EQ(bench::percentile(GetParam().samples, GetParam().p), GetParam().expected);
}

// Counts down, so that code which took its input as already sorted would fail: oneTo(4) is 4, 3,
// 2, 1.
std::vector<double> oneTo(int n) {
    std::vector<double> values;
    for (int i = n; i >= 1; --i) {
        values.push_back(i);
    }
    return values;
}

// The rank is p percent of the count, rounded up, among the sorted samples. 90 % of 10 is rank 9;
// 50 % of 4 is rank 2, which gives the sample 2 and not the mean 2.5; 0.001 % of 3 rounds up to
// rank 1. In the first case, a rounding error that lifted the rank just above 99 would give 100.
INSTANTIATE_TEST_SUITE_P(Cases, NearestRankPercentile,
                         testing::Values(Case{"p99_of_100_is_rank_99_not_100", oneTo(100), 99, 99},
                                         Case{"p99_of_10000_is_rank_9900", oneTo(10000), 99, 9900},
                                         Case{"p90_of_10", oneTo(10), 90, 9},
                                         Case{"p50_of_4_is_a_sample", oneTo(4), 50, 2},
                                         Case{"p100_is_the_largest", {3, 9, 1}, 100, 9},
                                         Case{"a_tiny_p_is_the_smallest", {3, 9, 1}, 0.001, 1},
                                         Case{"one_sample_is_every_percentile", {7}, 1, 7}),
                         support::ByName);

// Sorted, the samples are 1, 5, 9; the middle one as written is 1, so skipping the sort would
// show.
TEST(TheMedian, IsTheMiddleOfAnOddCountInAnyOrder) {
    EXPECT_DOUBLE_EQ(bench::median(std::vector<double>{9, 1, 5}), 5);
}

// Sorted, they are 1, 2, 4, 10, so the median is (2 + 4) / 2 = 3; the mean of all four would be
// 4.25.
TEST(TheMedian, IsTheMeanOfTheTwoMiddleValuesOfAnEvenCount) {
    EXPECT_DOUBLE_EQ(bench::median(std::vector<double>{10, 1, 4, 2}), 3);
}

struct IntervalCase {
    const char* name;
    std::vector<double> samples;
    double low;
    double high;

    friend void PrintTo(const IntervalCase& c, std::ostream* out) { *out << c.name; }
};

class TheMedianInterval : public testing::TestWithParam<IntervalCase> {};

// The ranks are those of the sign test's tables at 95 %.
TEST_P(TheMedianInterval, LiesOnTheSignTestsRanksEitherSideOfTheMiddle) {
    // Copied because the parameter is const and the order is changed next.
    std::vector<double> samples = GetParam().samples;
    std::reverse(samples.begin(), samples.end()); // in any order
    const bench::Interval interval = bench::medianInterval(samples);
    EXPECT_DOUBLE_EQ(interval.low, GetParam().low);
    EXPECT_DOUBLE_EQ(interval.high, GetParam().high);
}

// As oneTo holds 1 to n, each bound equals its rank, and the two ranks add up to n + 1, as in 40 +
// 61 = 101. For 9 samples, ranks 2 and 8 miss the median with probability 20/512, about 3.9 %;
// ranks 3 and 7 would miss it with 92/512, about 18 %. Three samples reach only 75 % even with
// their whole range, so the range is the answer.
INSTANTIATE_TEST_SUITE_P(Cases, TheMedianInterval,
                         testing::Values(IntervalCase{"of_100", oneTo(100), 40, 61},
                                         IntervalCase{"of_20", oneTo(20), 6, 15},
                                         IntervalCase{"of_9", oneTo(9), 2, 8},
                                         IntervalCase{"of_3_is_their_range", {4, 1, 9}, 1, 9},
                                         IntervalCase{"of_1", {7}, 7, 7}),
                         [](const testing::TestParamInfo<IntervalCase>& info) {
                             // Becomes part of the test's name, so it must be unique and made of
                             // letters, digits and underscores.
                             return info.param.name;
                         });

TEST(EverySummary, RefusesAnEmptySeriesRatherThanInventAFigure) {
    const std::vector<double> none;
    EXPECT_THROW((void)bench::median(none), std::invalid_argument);
    EXPECT_THROW((void)bench::medianInterval(none), std::invalid_argument);
    EXPECT_THROW((void)bench::percentile(none, 50), std::invalid_argument);
    EXPECT_THROW((void)bench::mean(none), std::invalid_argument);
    EXPECT_THROW((void)bench::slope(none, none), std::invalid_argument);
}

// The accepted range leaves out 0, which would mean rank 0, but includes 100.
TEST(APercentile, OutsideZeroToHundredIsRefused) {
    const std::vector<double> samples{1, 2, 3};
    EXPECT_THROW((void)bench::percentile(samples, 0), std::invalid_argument);
    EXPECT_THROW((void)bench::percentile(samples, 100.5), std::invalid_argument);
}

// The points lie on y = 2x + 3.
TEST(TheSlope, OfPointsOnALineIsThatLinesSlope) {
    const std::vector<double> x{1, 2, 3, 4, 5};
    const std::vector<double> y{5, 7, 9, 11, 13};
    EXPECT_DOUBLE_EQ(bench::slope(x, y), 2);
}

// The offsets lie 0.1 above, below, below and above their mean of 0.2, symmetric about the middle
// x, so their products cancel. The tolerance is needed because tenths aren't exact in binary.
TEST(TheSlope, OfNoisyFlatOffsetsIsZero) {
    const std::vector<double> x{1, 2, 3, 4};
    const std::vector<double> y{0.3, 0.1, 0.1, 0.3};
    EXPECT_NEAR(bench::slope(x, y), 0, 1e-12);
}

// Equal x values have no spread, so the slope's divisor would be zero.
TEST(TheSlope, NeedsTwoDistinctXAndSeriesOfOneLength) {
    EXPECT_THROW((void)bench::slope(std::vector<double>{2, 2}, std::vector<double>{1, 3}),
                 std::invalid_argument);
    EXPECT_THROW((void)bench::slope(std::vector<double>{1, 2}, std::vector<double>{1}),
                 std::invalid_argument);
}

// Exact comparison holds because 110 / 100 is rounded once, to the same double as the literal 1.1.
TEST(PairwiseFigures, DivideAndSubtractEachPairInOrder) {
    const std::vector<double> game{110, 300};
    const std::vector<double> reference{100, 200};
    EXPECT_EQ(bench::ratios(game, reference), (std::vector<double>{1.1, 1.5}));
    EXPECT_EQ(bench::differences(game, reference), (std::vector<double>{10, 100}));
    EXPECT_THROW((void)bench::ratios(game, std::vector<double>{1}), std::invalid_argument);
    EXPECT_THROW((void)bench::differences(game, std::vector<double>{1}), std::invalid_argument);
}

// A 4 x 3 image whose pixel at (x, y) holds 10 * y + x.
std::vector<std::uint32_t> numbered() {
    std::vector<std::uint32_t> image;
    for (std::uint32_t y = 0; y < 3; ++y) {
        for (std::uint32_t x = 0; x < 4; ++x) {
            image.push_back(10 * y + x);
        }
    }
    return image;
}

// The rectangle lists x, y, width and height, so the first takes columns 1 and 2 of rows 1 and 2.
// The second touches the top, right and bottom edges, which still counts as inside.
TEST(Cropping, TakesTheRectanglesRowsAndColumnsOnly) {
    EXPECT_EQ(bench::crop(numbered(), 4, {1, 1, 2, 2}),
              (std::vector<std::uint32_t>{11, 12, 21, 22}));
    EXPECT_EQ(bench::crop(numbered(), 4, {3, 0, 1, 3}), (std::vector<std::uint32_t>{3, 13, 23}));
}

// In turn: past the right edge (3 + 2 > 4), past the bottom (2 + 2 > 3), a negative x, and an
// image width of 5, which doesn't divide the 12 pixels into whole rows.
TEST(Cropping, RefusesARectangleReachingOutsideTheImage) {
    EXPECT_THROW((void)bench::crop(numbered(), 4, {3, 0, 2, 1}), std::out_of_range);
    EXPECT_THROW((void)bench::crop(numbered(), 4, {0, 2, 1, 2}), std::out_of_range);
    EXPECT_THROW((void)bench::crop(numbered(), 4, {-1, 0, 1, 1}), std::out_of_range);
    EXPECT_THROW((void)bench::crop(numbered(), 5, {0, 0, 1, 1}), std::out_of_range);
}

// Checks that each row is one pixel high and spans the width of 7 that the callers pass, which
// leaves them only the tops to compare.
std::vector<int> tops(const std::vector<bench::Rect>& rows) {
    std::vector<int> result;
    for (const bench::Rect& row : rows) {
        EXPECT_EQ(row.x, 0);
        EXPECT_EQ(row.width, 7);
        EXPECT_EQ(row.height, 1);
        result.push_back(row.y);
    }
    return result;
}

// With 34 rows the stride last lands on 32, so the bottom row 33 is added; with 33 rows it lands
// on the bottom row itself, which isn't repeated. A stride of 0 would never advance.
TEST(SampledRows, RunStrideApartFromTheTopAndAlwaysEndWithTheBottomRow) {
    EXPECT_EQ(tops(bench::sampleRows(7, 34, 16)), (std::vector<int>{0, 16, 32, 33}));
    EXPECT_EQ(tops(bench::sampleRows(7, 33, 16)), (std::vector<int>{0, 16, 32}));
    EXPECT_EQ(tops(bench::sampleRows(7, 3, 1)), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(tops(bench::sampleRows(7, 1, 16)), (std::vector<int>{0}));
    EXPECT_TRUE(bench::sampleRows(7, 0, 16).empty());
    EXPECT_THROW((void)bench::sampleRows(7, 10, 0), std::invalid_argument);
}

// The grey differs from black and white alike, so all four pixels count. One changed bit in one
// pixel of four gives 0.25, as there is no tolerance.
TEST(TheChangedShare, CountsEveryPixelWhoseColourDiffers) {
    const std::vector<std::uint32_t> before{0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF};
    EXPECT_DOUBLE_EQ(bench::changedShare(before, before), 0);
    const std::vector<std::uint32_t> grey{0xEFEFEF, 0xEFEFEF, 0xEFEFEF, 0xEFEFEF};
    EXPECT_DOUBLE_EQ(bench::changedShare(before, grey), 1);
    const std::vector<std::uint32_t> oneBitOff{0x000001, 0xFFFFFF, 0x000000, 0xFFFFFF};
    EXPECT_DOUBLE_EQ(bench::changedShare(before, oneBitOff), 0.25);
}

// Only the low 24 bits are compared, so 0x00123456 equals 0xFF123456.
TEST(TheChangedShare, IgnoresTheUndefinedTopByte) {
    const std::vector<std::uint32_t> before{0x00123456, 0x00FFFFFF};
    const std::vector<std::uint32_t> after{0xFF123456, 0x7FFFFFFF};
    EXPECT_DOUBLE_EQ(bench::changedShare(before, after), 0);
}

TEST(TheChangedShare, RefusesImagesOfDifferentSizes) {
    EXPECT_THROW(
        (void)bench::changedShare(std::vector<std::uint32_t>{1, 2}, std::vector<std::uint32_t>{1}),
        std::invalid_argument);
}

} // namespace
