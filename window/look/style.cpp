// The window's fonts and widget style.
#include "window/look/style.h"

#include "window/look/conversions.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStyleFactory>

#include <algorithm>

namespace window {

namespace {

// The size of the window's own font, taken by controls whose font is "default".
constexpr double WindowFontPoints = 9;

// The families every font of the window asks for, worked out at the first font.
const QStringList& windowFamilies() {
    // Chooses one font family for the window and builds its fonts from the layout's descriptions.
    // familiesToAsk() narrows the wished names to those worth asking for, this static keeps the
    // answer for the rest of the run, and layoutFont() puts it into each QFont. The first font
    // must be made after the application object exists, because QFontDatabase is asked at that
    // point. A family installed later goes unnoticed until the next start.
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
    // The wished order decides, not the installed one: with A, B, C wished and c, b installed, the
    // result is B, spelled as it was wished.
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
    // QFont accepts only sizes above zero, so 0 becomes 9 points while 12 stays 12.
    qfont.setPointSizeF(font.points > 0 ? font.points : WindowFontPoints);
    qfont.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    qfont.setItalic(font.italic);
    return qfont;
}

QString missingCharacters(const QFont& font, const QStringList& texts) {
    const QFontMetrics metrics(font);
    QString missing;
    for (const QString& text : texts) {
        // Works on whole code points, because a character beyond the 16-bit range takes two QChars
        // that mean nothing to the font one by one.
        for (const char32_t c : text.toUcs4()) {
            if (QChar::category(c) == QChar::Other_Control || metrics.inFontUcs4(c)) {
                continue;
            }
            const QString character = QString::fromUcs4(&c, 1);
            if (!missing.contains(character)) {
                missing += character;
            }
        }
    }
    return missing;
}

void useWindowStyle() {
    // The application takes ownership of the created style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void useWindowFont() {
    QApplication::setFont(layoutFont({}));
}

} // namespace window
