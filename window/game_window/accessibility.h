// What screen readers meet: each control's Japanese name, and the roles and actions of the
// game's own widgets.
#pragma once

#include "game/controls.h"

#include <QString>

namespace window {

// "盤面 1行2列" for a board cell, "ヤマセミの写真" for a tile, "問題番号" for the
// puzzle-number box;
// empty for labels, whose caption is their name.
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
