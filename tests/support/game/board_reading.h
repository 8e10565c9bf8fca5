// Reading the board through the operations: a colour as a tile, a cell's answer, the empty cells.
#pragma once

#include "game/colour.h"
#include "game/controls.h"
#include "game/operations.h"

#include <vector>

namespace game::support {

// The tile 0 to 3 whose BackColor is colour, or -1 when no tile has it.
inline int tileWithColour(const Operations& ui, Colour colour) {
    for (int tile = 0; tile < TileCount; ++tile) {
        if (ui.backColor(game::tile(tile)) == colour) {
            return tile;
        }
    }
    return -1;
}

// The tile whose piece the answer cell over board cell `cell` carries.
inline int answerTile(const Operations& ui, int cell) {
    return tileWithColour(ui, ui.backColor(answerCell(cell)));
}

// The board cells that are empty (EmptyGrey), in increasing order.
inline std::vector<int> emptyCells(const Operations& ui) {
    std::vector<int> cells;
    for (int i = 0; i < CellCount; ++i) {
        if (ui.backColor(boardCell(i)) == EmptyGrey) {
            cells.push_back(i);
        }
    }
    return cells;
}

} // namespace game::support
