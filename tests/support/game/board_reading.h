// Reading the board through the operations: a cell's answer, the empty cells.
#pragma once

#include "game/colour.h"
#include "game/controls.h"
#include "game/operations.h"

#include <vector>

namespace game::support {

// The tile whose piece the answer cell over board cell `cell` carries.
inline int answerTile(const Operations& ui, int cell) {
    return ui.state().pieceIn(answerCell(cell));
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
