// Printable colour values.
#include "game/colour.h"

#include <array>
#include <cstdio>

namespace game {

// Formats into a fixed buffer once the default colour is set apart.
std::string colourName(Colour colour) {
    if (colour == DefaultColour) {
        return "default";
    }
    // Exactly enough for "0x", eight digits and the terminating null.
    std::array<char, 11> digits{};
    std::snprintf(digits.data(), digits.size(), "0x%08X", static_cast<unsigned>(colour));
    return digits.data();
}

} // namespace game
