// Texts, colours and units of the game turned into Qt's.
#include "window/look/conversions.h"

namespace window {

// Converts between the game's values and Qt's without keeping any state; texts go both ways, twips
// and colours only towards Qt. The text's length is passed along with its pointer, so a
// string_view needs no terminating zero.
QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // The explicit size keeps a zero byte inside the text from cutting it short.
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QRect pixels(const game::Twips& twips) {
    // Integer division drops the remainder: 1000 twips become 66 pixels.
    return {twips.left / TwipsPerPixel, twips.top / TwipsPerPixel, twips.width / TwipsPerPixel,
            twips.height / TwipsPerPixel};
}

QColor toQColor(game::Colour colour, const QColor& defaultColour) {
    if (colour == game::DefaultColour) {
        return defaultColour;
    }
    constexpr unsigned ByteMask = 0xFFU;
    return {static_cast<int>(colour & ByteMask), static_cast<int>((colour >> 8U) & ByteMask),
            static_cast<int>((colour >> 16U) & ByteMask)};
}

} // namespace window
