// The game's values in Qt's terms: texts (UTF-8), colours and twips.
#pragma once

#include "game/colour.h"
#include "game/layout.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

namespace window {

// The game's texts are UTF-8, both ways.
QString toQString(std::string_view text);
std::string toUtf8(const QString& text);

// 15 twips to the pixel at 96 dots per inch.
inline constexpr int TwipsPerPixel = 15;

QRect pixels(const game::Twips& twips);

// The colour of a 0x00BBGGRR value, or the palette's default where the layout
// says "default".
QColor toQColor(game::Colour colour, const QColor& defaultColour);

} // namespace window
