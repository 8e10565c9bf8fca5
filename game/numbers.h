// Numbers written as the window shows them, and read back from what the player types.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// "0", "10", "-3": decimal, a minus sign when negative, no leading blank.
std::string integerText(std::int16_t n);

// Ordinary decimal notation: at most 15 significant digits, no exponent, no
// trailing zeros, no leading blank and never "-0" ("3", "3.5", "-4", "1.1").
// The decimal point is '.' whatever the C locale says.
std::string decimalText(double x);

// The text read as a number: an optional sign, decimal digits and an optional
// fraction, with blanks around it ignored. A Japanese input method's full-width
// digits, signs and full stop count as their ASCII forms, and ideographic spaces
// as blanks. Anything else reads as none; the decimal point is '.' in every
// locale. A number too large for a double reads as the largest finite double of
// its sign, and one too small to tell from zero as zero.
std::optional<double> numberFromText(std::string_view text);

} // namespace game
