// Fonts, colours and units of the window.
#include "look.h"

#include <QApplication>
#include <QString>
#include <QStyleFactory>

namespace window {

namespace {

// The size of the window's own font, taken by controls whose font is "default".
constexpr double WindowFontPoints = 9;

} // namespace

// Turns the layout's values into Qt types: UTF-8 text, twips, colours and font descriptions. The
// conversions keep no state, while useWindowStyle() acts on the whole application. layoutFont()
// hands Qt the full list from fontFamilies() each time and leaves the choice among those families
// to it.
QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect pixels(const game::Twips& twips) {
    // Integer division drops the remainder: 100 twips become 6 pixels.
    return {twips.left / TwipsPerPixel, twips.top / TwipsPerPixel, twips.width / TwipsPerPixel,
            twips.height / TwipsPerPixel};
}

QStringList fontFamilies() {
    return {toQString(game::FontFace), QStringLiteral("IPAPGothic"),
            QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
            QStringLiteral("TakaoPGothic")};
}

QFont layoutFont(const game::Font& font) {
    QFont qfont;
    qfont.setFamilies(fontFamilies());
    qfont.setPointSizeF(font.points > 0 ? font.points : WindowFontPoints);
    qfont.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    qfont.setItalic(font.italic);
    return qfont;
}

QColor toQColor(game::Colour colour, const QColor& defaultColour) {
    if (colour == game::DefaultColour) {
        return defaultColour;
    }
    constexpr unsigned ByteMask = 0xFFU;
    // Red sits in the lowest byte, so 0x00FF8040 gives red 64, green 128 and blue 255.
    return {static_cast<int>(colour & ByteMask), static_cast<int>((colour >> 8U) & ByteMask),
            static_cast<int>((colour >> 16U) & ByteMask)};
}

} // namespace window

namespace window {

void useWindowStyle() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

} // namespace window
