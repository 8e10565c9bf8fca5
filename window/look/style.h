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

// What a font of the window asks for, given the families installed: the first of
// the wished families that is installed, alone (case does not matter, as in Qt's
// own matching). A font that names a missing family first makes Qt ask the
// system for substitutes at every size and weight, a cost paid at start-up for
// nothing. With none of them installed, all of them, for the system to substitute.
QStringList familiesToAsk(const QStringList& wished, const QStringList& installed);

// A font of the layout; points 0 is the window's own font. Its family is chosen
// from fontFamilies() once, against the families installed.
QFont layoutFont(const game::Font& font);

// The characters of the texts that the font cannot draw, even with the faces it
// falls back to: each once, in the order they first appear. Line breaks and
// other control characters are not drawn and so never missing.
QString missingCharacters(const QFont& font, const QStringList& texts);

// The widget style of the whole application: the same on every desktop, so that
// the default colours and borders the layout relies on are the same everywhere.
void useWindowStyle();

// Makes the window's own font the application's, before the window is shown. Qt draws
// with it wherever no widget names a font: in the title bar that Qt's Wayland plugin
// draws itself where the compositor draws none, as GNOME's does not for Wayland windows,
// whose title would otherwise take the desktop's default face (on a Japanese desktop a
// monospaced one).
void useWindowFont();

} // namespace window
