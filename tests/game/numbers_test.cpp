// Writing numbers for the window and reading what the player typed.
#include "game/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace game {
namespace {

TEST(IntegerText, WritesPlainDecimalWithoutALeadingBlank) {
    EXPECT_EQ(IntegerText(0), "0");
    EXPECT_EQ(IntegerText(10), "10");
    EXPECT_EQ(IntegerText(100), "100");
    EXPECT_EQ(IntegerText(-32768), "-32768");
}

struct DecimalCase {
    double value;
    const char* text;

    friend std::ostream& operator<<(std::ostream& out, const DecimalCase& c) {
        return out << c.text;
    }
};

class DecimalTextWrites : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTextWrites, OrdinaryNotationWithoutTrailingZerosOrExponent) {
    EXPECT_EQ(DecimalText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DecimalTextWrites,
    testing::Values(DecimalCase{3, "3"}, DecimalCase{3.5, "3.5"}, DecimalCase{-4, "-4"},
                    DecimalCase{0, "0"}, DecimalCase{-0.0, "0"}, DecimalCase{0.1 + 1, "1.1"},
                    DecimalCase{2.5 + 1, "3.5"}, DecimalCase{2.5 - 1, "1.5"},
                    DecimalCase{100, "100"}, DecimalCase{1e20, "100000000000000000000"},
                    DecimalCase{123456789012345678.0, "123456789012346000"},
                    DecimalCase{0.000125, "0.000125"}, DecimalCase{-0.5, "-0.5"},
                    DecimalCase{1.0 / 3, "0.333333333333333"},
                    DecimalCase{2.0 / 3, "0.666666666666667"},
                    DecimalCase{9.9999999999999999, "10"},
                    DecimalCase{1e-20, "0.00000000000000000001"}));

TEST(DecimalText, NeverWritesAnExponentEvenAtTheEndsOfTheDoubleRange) {
    for (const double x : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::denorm_min()}) {
        const std::string text = DecimalText(x);
        EXPECT_EQ(text.find_first_not_of("-0123456789."), std::string::npos) << text;
    }
    EXPECT_EQ(DecimalText(std::numeric_limits<double>::max()).size(), 309U);
}

struct ReadCase {
    const char* text;
    std::optional<double> number;

    friend std::ostream& operator<<(std::ostream& out, const ReadCase& c) {
        return out << '"' << c.text << '"';
    }
};

class NumberFromTextReads : public testing::TestWithParam<ReadCase> {};

TEST_P(NumberFromTextReads, SignDigitsAndFractionWithBlanksAround) {
    EXPECT_EQ(NumberFromText(GetParam().text), GetParam().number) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumberFromTextReads,
                         testing::Values(ReadCase{"1", 1.0}, ReadCase{"10", 10.0},
                                         ReadCase{"  7  ", 7.0}, ReadCase{"-5", -5.0},
                                         ReadCase{"+3", 3.0}, ReadCase{"2.5", 2.5},
                                         ReadCase{".5", 0.5}, ReadCase{"3.", 3.0},
                                         ReadCase{"007", 7.0}, ReadCase{"\t4\t", 4.0},
                                         ReadCase{"-0", -0.0},
                                         // What a Japanese input method types.
                                         ReadCase{"１０", 10.0}, ReadCase{"－２．５", -2.5},
                                         ReadCase{"＋３", 3.0}, ReadCase{"\u3000９\u3000", 9.0},
                                         ReadCase{"\u3000 1 \u3000", 1.0}, ReadCase{"1０", 10.0}));

INSTANTIATE_TEST_SUITE_P(
    NotNumbers, NumberFromTextReads,
    testing::Values(ReadCase{"", std::nullopt}, ReadCase{"   ", std::nullopt},
                    ReadCase{"\u3000", std::nullopt}, ReadCase{"abc", std::nullopt},
                    ReadCase{"1a", std::nullopt}, ReadCase{"1.2.3", std::nullopt},
                    ReadCase{"--1", std::nullopt}, ReadCase{"+-1", std::nullopt},
                    ReadCase{"- 1", std::nullopt}, ReadCase{"1 2", std::nullopt},
                    ReadCase{".", std::nullopt}, ReadCase{"-", std::nullopt},
                    ReadCase{"nan", std::nullopt}, ReadCase{"inf", std::nullopt},
                    ReadCase{"-infinity", std::nullopt}, ReadCase{"1e3", std::nullopt},
                    ReadCase{"1E3", std::nullopt}, ReadCase{"0x10", std::nullopt},
                    ReadCase{"1,5", std::nullopt}, ReadCase{"\n1", std::nullopt},
                    ReadCase{"1\x01", std::nullopt}, ReadCase{"一", std::nullopt},
                    ReadCase{"🐦", std::nullopt}, ReadCase{"\xEF\xBC", std::nullopt},
                    ReadCase{"1\xEF\xBC", std::nullopt}, ReadCase{"\xFF", std::nullopt},
                    ReadCase{"\xE3\x80", std::nullopt}, ReadCase{"１\xEF\xBC\x8F", std::nullopt}));

TEST(NumberFromText, ReadsADigitStringTooLargeForADoubleAsNoNumber) {
    EXPECT_FALSE(NumberFromText(std::string(400, '9')).has_value());
    EXPECT_FALSE(NumberFromText("-" + std::string(400, '9')).has_value());
}

TEST(NumberFromText, ReadsLongTextsWithoutTrouble) {
    EXPECT_EQ(NumberFromText(std::string(10000, '0') + "12"), 12.0);
    EXPECT_EQ(NumberFromText(std::string(5000, ' ') + "3" + std::string(5000, ' ')), 3.0);
    EXPECT_FALSE(NumberFromText(std::string(10000, 'x')).has_value());
    const auto longFraction = NumberFromText("0." + std::string(9998, '3'));
    ASSERT_TRUE(longFraction.has_value());
    EXPECT_DOUBLE_EQ(*longFraction, 1.0 / 3);
}

} // namespace
} // namespace game
