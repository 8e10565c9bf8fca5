// What screen readers hear: each control's Japanese name, which piece a picture box shows, and
// the session bus their bridge needs, opened ahead.
#pragma once

#include "game/controls.h"
#include "game/picture.h"

#include <QString>

#include <thread>

namespace window {

// "盤面 1行2列" for a board cell, "ヤマセミの写真" for a tile, "問題番号" for the
// puzzle-number box;
// empty for labels, whose caption is their name.
QString accessibleNameOf(game::ControlId id);

// Gives picture boxes the role of a picture and labels that of static text, so a
// screen reader says what they are, and lets it press the picture boxes that
// take clicks (the tiles, the selection box, the board cells) as a left click
// does; once per program, before the window is built.
void installAccessibleRoles();

// Opens the session bus on a thread of its own, for Qt's screen-reader bridge,
// while the window is being built; once the application exists. Where the
// platform has no bridge, or the bridge is told its bus, there is nothing to do.
[[nodiscard]] std::jthread openSessionBusAhead();

// The bird a picture shows ("フクロウ"), or "空き" for the empty picture.
QString pictureDescription(const game::Picture& picture);

} // namespace window
