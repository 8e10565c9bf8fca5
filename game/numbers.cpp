// Writing and reading the numbers of the puzzle-number box and the miss count.
#include "game/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace game {

std::string integerText(std::int16_t n) {
    return std::to_string(n);
}

namespace {

constexpr int SignificantDigits = 15;

// The decimal digits of a positive finite x rounded to 15 significant digits,
// without trailing zeros, and the power of ten of the first digit.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits roundedDigits(double x) {
    // "d.dddddddddddddde+XXX": 15 digits and an exponent, never more than 32 chars.
    // to_chars, unlike printf, writes '.' whatever the C locale says: the window
    // toolkit sets the locale from the desktop's language, and German makes it ','.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                       std::chars_format::scientific, SignificantDigits - 1);
    const std::string_view text{buffer.data(), written.ptr};
    const auto e = text.find('e');
    Digits result;
    for (const char c : text.substr(0, e)) {
        if (c != '.') {
            result.digits += c;
        }
    }
    // from_chars takes a '-' but no '+'.
    std::string_view exponent = text.substr(e + 1);
    if (exponent.front() == '+') {
        exponent.remove_prefix(1);
    }
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.exponent);
    while (result.digits.size() > 1 && result.digits.back() == '0') {
        result.digits.pop_back();
    }
    return result;
}

} // namespace

std::string decimalText(double x) {
    if (!std::isfinite(x) || x == 0.0) {
        return "0";
    }
    auto [digits, exponent] = roundedDigits(std::fabs(x));
    std::string text = x < 0 ? "-" : "";
    if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
        return text;
    }
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
        text += digits;
        text.append(integerDigits - digits.size(), '0');
        return text;
    }
    text += digits.substr(0, integerDigits);
    text += '.';
    text += digits.substr(integerDigits);
    return text;
}

namespace {

// The ASCII form of the characters a number may be typed with: digits, signs,
// the decimal point and blanks, in their ASCII and full-width forms. Any other
// character, a malformed UTF-8 sequence included, gives nullopt.
std::optional<std::string> asciiForm(std::string_view text) {
    // Full-width forms are U+FF0B '＋', U+FF0D '－', U+FF0E '．' and U+FF10 to
    // U+FF19 '０'-'９', all encoded EF BC xx; the ideographic space U+3000 is E3 80 80.
    constexpr std::string_view FullWidthLead = "\xEF\xBC";
    constexpr std::string_view IdeographicSpace = "\xE3\x80\x80";
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ascii += text[i];
            i += 1;
        } else if (text.substr(i, 3) == IdeographicSpace) {
            ascii += ' ';
            i += 3;
        } else if (text.substr(i, 2) == FullWidthLead && i + 2 < text.size()) {
            const auto last = static_cast<unsigned char>(text[i + 2]);
            if (last >= 0x90 && last <= 0x99) {
                ascii += static_cast<char>('0' + (last - 0x90));
            } else if (last == 0x8B || last == 0x8D || last == 0x8E) {
                ascii += static_cast<char>(last - 0x8B + '+'); // '+', '-', '.'
            } else {
                return std::nullopt;
            }
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return ascii;
}

constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// True for: an optional sign, digits, and an optional '.' with digits after it,
// with at least one digit in all ("7", "-2.5", "+.5", "3.").
bool isPlainDecimal(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i) {
            ++digits;
        }
    }
    return i == s.size() && digits > 0;
}

// What a plain decimal beyond the range of a double reads as. A whole part
// other than zero makes it too large: the largest finite double of its sign,
// so that the stepper's arithmetic on it stays finite. Otherwise it is too small
// to tell from zero: zero of its sign, the nearest double.
double outOfRange(std::string_view plainDecimal) {
    const bool negative = plainDecimal.front() == '-';
    const std::string_view whole = plainDecimal.substr(0, plainDecimal.find('.'));
    const bool tooLarge = whole.find_first_of("123456789") != std::string_view::npos;
    const double magnitude = tooLarge ? std::numeric_limits<double>::max() : 0.0;
    return negative ? -magnitude : magnitude;
}

} // namespace

std::optional<double> numberFromText(std::string_view text) {
    const auto ascii = asciiForm(text);
    if (!ascii) {
        return std::nullopt;
    }
    std::string_view s{*ascii};
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    if (!isPlainDecimal(s)) {
        return std::nullopt;
    }
    // from_chars takes a '-' but no '+'.
    if (s.front() == '+') {
        s.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        return outOfRange(s);
    }
    if (error != std::errc{} || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace game
