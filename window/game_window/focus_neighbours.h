// Where the arrow keys move the focus: the neighbours of each board cell and tile-row box.
#pragma once

#include "game/controls.h"

#include <cstdint>

namespace window {

enum class Direction : std::uint8_t { Left, Right, Up, Down };

// The picture box an arrow key moves the focus to from `from`. The board is a
// grid of rows and columns; the tile row lies under it, each tile below its
// column, and the selection box at the row's right end. So Down from the bottom
// row goes to the tile below, Up from a tile to the cell above it, and Up from
// the selection box to the bottom-right cell. An answer cell moves as the board
// cell it covers. At an edge (Up from the top row, Down from the tile row, Left
// and Right at either end) and from any other control, the focus stays: `from`
// itself comes back.
game::ControlId neighbour(game::ControlId from, Direction direction);

} // namespace window
