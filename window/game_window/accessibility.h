// What screen readers meet: each control's Japanese name, and the roles and actions of the
// game's own widgets.
#pragma once

#include "game/controls.h"

#include <QString>

namespace window {

// The name a screen reader tells for a control (game/spoken_words.h): "盤面 1行2列" for a
// board cell; empty for labels, whose caption is their name.
QString accessibleNameOf(game::ControlId id);

// Gives picture boxes the role of a picture, labels that of static text and the
// hidden notification that of a notification, so that a screen reader says what
// they are, and lets it press the picture boxes that take clicks (the tiles, the
// selection box, the board cells) as a left click does; puts the board's cells in
// the board's table (BoardTable) and gives the text boxes a text interface that keeps
// every offset within their text (newAccessibleTextBox); once per program, before the
// window is built.
void installAccessibleRoles();

} // namespace window
