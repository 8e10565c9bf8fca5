// The window's fonts and widget style.
#include "window/style.h"

#include "window/conversions.h"

#include <QApplication>
#include <QStyleFactory>

namespace window {

namespace {

// The size of the window's own font, taken by controls whose font is "default".
constexpr double WindowFontPoints = 9;

} // namespace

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

void useWindowStyle() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

} // namespace window
