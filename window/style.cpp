// The window's fonts and widget style.
#include "window/style.h"

#include "window/conversions.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyleFactory>

#include <algorithm>

namespace window {

namespace {

// The size of the window's own font, taken by controls whose font is "default".
constexpr double WindowFontPoints = 9;

// The families every font of the window asks for, worked out at the first font.
const QStringList& windowFamilies() {
    static const QStringList families = familiesToAsk(fontFamilies(), QFontDatabase::families());
    return families;
}

} // namespace

QStringList fontFamilies() {
    return {toQString(game::FontFace), QStringLiteral("IPAPGothic"),
            QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
            QStringLiteral("TakaoPGothic")};
}

QStringList familiesToAsk(const QStringList& wished, const QStringList& installed) {
    const auto found = std::find_if(wished.begin(), wished.end(), [&](const QString& family) {
        return installed.contains(family, Qt::CaseInsensitive);
    });
    if (found == wished.end()) {
        return wished;
    }
    return {*found};
}

QFont layoutFont(const game::Font& font) {
    QFont qfont;
    qfont.setFamilies(windowFamilies());
    qfont.setPointSizeF(font.points > 0 ? font.points : WindowFontPoints);
    qfont.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    qfont.setItalic(font.italic);
    return qfont;
}

void useWindowStyle() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

} // namespace window
