// The window's fonts and widget style.
#pragma once

#include "game/layout.h"

#include <QFont>
#include <QStringList>

namespace window {

// The layout's face first, then the Japanese proportional Gothic faces that a
// Debian machine has, so that Japanese text never falls back to a Latin face
// with fixed-width kana.
QStringList fontFamilies();

// A font of the layout; points 0 is the window's own font.
QFont layoutFont(const game::Font& font);

// The widget style of the whole application: the same on every desktop, so that
// the default colours and borders the layout relies on are the same everywhere.
void useWindowStyle();

} // namespace window
