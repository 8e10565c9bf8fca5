// What the window's pictures show, in the words a player uses: for screen readers.
#pragma once

#include "game/picture.h"

#include <QString>

#include <string_view>

namespace window {

// The bird or drawing an embedded picture shows ("フクロウ"); an unknown asset
// goes by its own name.
QString pictureName(std::string_view asset);

// What a picture box shows: its picture's name, or "空き" for the empty picture.
QString pictureDescription(const game::Picture& picture);

} // namespace window
