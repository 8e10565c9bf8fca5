// Writing numbers for the window and reading what the player typed.
#include "game/numbers.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

namespace game {
namespace {

TEST(integerText, WritesPlainDecimalWithoutALeadingBlank) {
    EXPECT_EQ(integerText(0), "0");
    EXPECT_EQ(integerText(10), "10");
    EXPECT_EQ(integerText(100), "100");
    EXPECT_EQ(integerText(-32768), "-32768");
}

// The window toolkit sets the C library's locale from the desktop's language at
// start-up, so the number tables run twice: in the C locale, and in a locale
// whose decimal separator is a comma, as on a German desktop.
enum class NumericLocale { C, DecimalComma };

std::ostream& operator<<(std::ostream& out, NumericLocale locale) {
    return out << (locale == NumericLocale::C ? "C locale" : "decimal-comma locale");
}

// A German locale, generated with localedef into a temporary folder the first
// time a test asks for it and removed when the test program ends: a fresh
// machine holds no locale but C and POSIX. It is the ISO-8859-1 one because
// localedef builds that faster than a UTF-8 one, with the same numbers.
class GermanLocale {
public:
    static const GermanLocale& generated() {
        static const GermanLocale locale;
        return locale;
    }

    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;
    GermanLocale(GermanLocale&&) = delete;
    GermanLocale& operator=(GermanLocale&&) = delete;

    ~GermanLocale() {
        if (!folder_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder_, ignored);
        }
    }

    // Why there is no locale to switch to; empty when there is one.
    [[nodiscard]] const std::string& problem() const { return problem_; }

    // Makes it the locale of every category, as a German desktop does. setlocale
    // loads it from LOCPATH there and then, so LOCPATH is restored after.
    [[nodiscard]] bool use() const {
        const char* const previous = std::getenv("LOCPATH");
        const std::optional<std::string> saved =
            previous != nullptr ? std::optional<std::string>{previous} : std::nullopt;
        setenv("LOCPATH", folder_.c_str(), 1);
        const bool switched = std::setlocale(LC_ALL, Name) != nullptr;
        if (saved) {
            setenv("LOCPATH", saved->c_str(), 1);
        } else {
            unsetenv("LOCPATH");
        }
        return switched;
    }

private:
    static constexpr const char* Name = "de_DE";

    GermanLocale() {
        std::string folder =
            (std::filesystem::temp_directory_path() / "numbers-test-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr) {
            problem_ = "no temporary folder for it: " + std::string{std::strerror(errno)};
            return;
        }
        folder_ = folder;
        const std::string command =
            "localedef -i de_DE -f ISO-8859-1 '" + (folder_ / Name).string() + "' 2>&1";
        std::FILE* const localedef = popen(command.c_str(), "r");
        if (localedef == nullptr) {
            problem_ = "localedef could not be started: " + std::string{std::strerror(errno)};
            return;
        }
        std::string output;
        std::array<char, 256> chunk{};
        while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), localedef) != nullptr) {
            output += chunk.data();
        }
        const int status = pclose(localedef);
        if (status != 0) {
            const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            problem_ = "localedef -i de_DE -f ISO-8859-1 failed with exit status " +
                       std::to_string(exitStatus) +
                       " (its sources come with Debian's locales package): " + output;
        }
    }

    std::filesystem::path folder_;
    std::string problem_;
};

// A table row under one of the numeric locales, switched to for the test alone.
template <typename Row>
class UnderANumericLocale : public testing::TestWithParam<std::tuple<NumericLocale, Row>> {
protected:
    void SetUp() override {
        if (std::get<NumericLocale>(this->GetParam()) == NumericLocale::C) {
            return;
        }
        const GermanLocale& german = GermanLocale::generated();
        if (!german.problem().empty()) {
            GTEST_SKIP() << "No decimal-comma locale to test under: " << german.problem();
        }
        ASSERT_TRUE(german.use()) << "setlocale refused the generated de_DE locale";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }

    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    [[nodiscard]] const Row& row() const { return std::get<Row>(this->GetParam()); }
};

template <typename Row> auto rowsUnder(NumericLocale locale, const std::vector<Row>& rows) {
    return testing::Combine(testing::Values(locale), testing::ValuesIn(rows));
}

struct DecimalCase {
    double value;
    std::string text;

    friend std::ostream& operator<<(std::ostream& out, const DecimalCase& c) {
        return out << c.text;
    }
};

using DecimalTextWrites = UnderANumericLocale<DecimalCase>;

TEST_P(DecimalTextWrites, OrdinaryNotationWithoutTrailingZerosOrExponent) {
    EXPECT_EQ(decimalText(row().value), row().text);
}

const std::vector<DecimalCase> DecimalRows{
    {3, "3"},
    {3.5, "3.5"},
    {-4, "-4"},
    {0, "0"},
    {-0.0, "0"},
    {0.1 + 1, "1.1"},
    {2.5 + 1, "3.5"},
    {2.5 - 1, "1.5"},
    {100, "100"},
    {1e20, "100000000000000000000"},
    {123456789012345678.0, "123456789012346000"},
    {0.000125, "0.000125"},
    {-0.5, "-0.5"},
    {1.0 / 3, "0.333333333333333"},
    {2.0 / 3, "0.666666666666667"},
    {9.9999999999999999, "10"},
    {1e-20, "0.00000000000000000001"},
    {-1e-20, "-0.00000000000000000001"},
    {std::numeric_limits<double>::max(), "179769313486232" + std::string(294, '0')},
    {-std::numeric_limits<double>::max(), "-179769313486232" + std::string(294, '0')},
    {std::numeric_limits<double>::denorm_min(), "0." + std::string(323, '0') + "494065645841247"},
};

INSTANTIATE_TEST_SUITE_P(Values, DecimalTextWrites, rowsUnder(NumericLocale::C, DecimalRows));
INSTANTIATE_TEST_SUITE_P(ValuesInADecimalCommaLocale, DecimalTextWrites,
                         rowsUnder(NumericLocale::DecimalComma, DecimalRows));

TEST(decimalText, NeverWritesAnExponentEvenAtTheEndsOfTheDoubleRange) {
    for (const double x : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::denorm_min()}) {
        const std::string text = decimalText(x);
        EXPECT_EQ(text.find_first_not_of("-0123456789."), std::string::npos) << text;
    }
    EXPECT_EQ(decimalText(std::numeric_limits<double>::max()).size(), 309U);
}

struct ReadCase {
    std::string text;
    std::optional<double> number;

    friend std::ostream& operator<<(std::ostream& out, const ReadCase& c) {
        return out << '"' << c.text << '"';
    }
};

using NumberFromTextReads = UnderANumericLocale<ReadCase>;

TEST_P(NumberFromTextReads, SignDigitsAndFractionWithBlanksAround) {
    EXPECT_EQ(numberFromText(row().text), row().number) << '"' << row().text << '"';
}

const std::vector<ReadCase> NumberRows{
    {"1", 1.0},
    {"10", 10.0},
    {"  7  ", 7.0},
    {"-5", -5.0},
    {"+3", 3.0},
    {"2.5", 2.5},
    {".5", 0.5},
    {"3.", 3.0},
    {"007", 7.0},
    {"\t4\t", 4.0},
    {"-0", -0.0},
    // What a Japanese input method types.
    {"１０", 10.0},
    {"－２．５", -2.5},
    {"＋３", 3.0},
    {"\u3000９\u3000", 9.0},
    {"\u3000 1 \u3000", 1.0},
    {"1０", 10.0},
};

const std::vector<ReadCase> NotNumberRows{
    {"", std::nullopt},          {"   ", std::nullopt},
    {"\u3000", std::nullopt},    {"abc", std::nullopt},
    {"1a", std::nullopt},        {"1.2.3", std::nullopt},
    {"--1", std::nullopt},       {"+-1", std::nullopt},
    {"- 1", std::nullopt},       {"1 2", std::nullopt},
    {".", std::nullopt},         {"-", std::nullopt},
    {"nan", std::nullopt},       {"inf", std::nullopt},
    {"-infinity", std::nullopt}, {"1e3", std::nullopt},
    {"1E3", std::nullopt},       {"0x10", std::nullopt},
    {"1,5", std::nullopt},       {"\n1", std::nullopt},
    {"1\x01", std::nullopt},     {"一", std::nullopt},
    {"🐦", std::nullopt},         {"\xEF\xBC", std::nullopt},
    {"1\xEF\xBC", std::nullopt}, {"\xFF", std::nullopt},
    {"\xE3\x80", std::nullopt},  {"１\xEF\xBC\x8F", std::nullopt},
};

// Digit strings a double cannot hold are numbers all the same: the largest
// finite double of their sign, or zero. The rows from 17976931348623157… on sit
// either side of the top of the range (the first still rounds to the largest
// double), the last two either side of the bottom (5e-324 rounds to the
// smallest double above zero, 2e-324 to zero).
const std::vector<ReadCase> BeyondTheRangeRows{
    {"1" + std::string(399, '0'), std::numeric_limits<double>::max()},
    {"-" + std::string(400, '9'), -std::numeric_limits<double>::max()},
    {"0002" + std::string(308, '0') + ".5", std::numeric_limits<double>::max()},
    {"\u3000１" + std::string(399, '0') + "\u3000", std::numeric_limits<double>::max()},
    {"17976931348623157" + std::string(292, '0'), std::numeric_limits<double>::max()},
    {"17976931348623159" + std::string(292, '0'), std::numeric_limits<double>::max()},
    {"-17976931348623159" + std::string(292, '0'), -std::numeric_limits<double>::max()},
    {"0." + std::string(399, '0') + "1", 0.0},
    {"-." + std::string(399, '0') + "1", -0.0},
    {"0." + std::string(323, '0') + "5", std::numeric_limits<double>::denorm_min()},
    {"0." + std::string(323, '0') + "2", 0.0},
};

INSTANTIATE_TEST_SUITE_P(Numbers, NumberFromTextReads, rowsUnder(NumericLocale::C, NumberRows));
INSTANTIATE_TEST_SUITE_P(NumbersInADecimalCommaLocale, NumberFromTextReads,
                         rowsUnder(NumericLocale::DecimalComma, NumberRows));
INSTANTIATE_TEST_SUITE_P(NotNumbers, NumberFromTextReads,
                         rowsUnder(NumericLocale::C, NotNumberRows));
INSTANTIATE_TEST_SUITE_P(NotNumbersInADecimalCommaLocale, NumberFromTextReads,
                         rowsUnder(NumericLocale::DecimalComma, NotNumberRows));
INSTANTIATE_TEST_SUITE_P(BeyondTheRangeOfADouble, NumberFromTextReads,
                         rowsUnder(NumericLocale::C, BeyondTheRangeRows));
INSTANTIATE_TEST_SUITE_P(BeyondTheRangeOfADoubleInADecimalCommaLocale, NumberFromTextReads,
                         rowsUnder(NumericLocale::DecimalComma, BeyondTheRangeRows));

TEST(numberFromText, ReadsLongTextsWithoutTrouble) {
    EXPECT_EQ(numberFromText(std::string(10000, '0') + "12"), 12.0);
    EXPECT_EQ(numberFromText(std::string(5000, ' ') + "3" + std::string(5000, ' ')), 3.0);
    EXPECT_FALSE(numberFromText(std::string(10000, 'x')).has_value());
    const auto longFraction = numberFromText("0." + std::string(9998, '3'));
    ASSERT_TRUE(longFraction.has_value());
    EXPECT_DOUBLE_EQ(*longFraction, 1.0 / 3);
}

} // namespace
} // namespace game
