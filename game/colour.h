// Colour values as the game compares them, and the colours it names itself.
#pragma once

#include <cstdint>
#include <string>

namespace game {

// 0x00BBGGRR: red in the low byte, then green, then blue; the top byte is 0.
using Colour = std::uint32_t;

// The colour of an empty board cell.
inline constexpr Colour EmptyGrey = 0x00C0C0C0;

// The toolkit's default colour for a control's kind. The top byte is set, so it
// equals no RGB colour: no explicit colour of the layout and not EmptyGrey. The
// window resolves it to the platform palette when it paints.
inline constexpr Colour DefaultColour = 0xFF000000;

// "0x00C0C0C0", or "default".
std::string colourName(Colour colour);

} // namespace game
