// Layout values turned into Qt's terms: fonts, colours and twips.
#pragma once

#include "colour.h"
#include "layout.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <string_view>

namespace window {

// The game's texts are UTF-8.
QString toQString(std::string_view text);

// 15 twips to the pixel at 96 dots per inch.
inline constexpr int TwipsPerPixel = 15;

QRect pixels(const game::Twips& twips);

// The layout's face first, then the Japanese proportional Gothic faces that a
// Debian machine has, so that Japanese text never falls back to a Latin face
// with fixed-width kana.
QStringList fontFamilies();

// A font of the layout; points 0 is the window's own font.
QFont layoutFont(const game::Font& font);

// The colour of a 0x00BBGGRR value, or the palette's default where the layout
// says "default".
QColor toQColor(game::Colour colour, const QColor& defaultColour);

// The widget style of the whole application: the same on every desktop, so that
// the default colours and borders the layout relies on are the same everywhere.
void useWindowStyle();

} // namespace window
