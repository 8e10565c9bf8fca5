// The arrow keys' map over the board and the tile row.
#include "window/game_window/focus_neighbours.h"

#include "game/board_lines.h"

#include <algorithm>

namespace window {

namespace {

using game::BoardSide;

game::ControlId boardNeighbour(int cell, Direction direction) {
    const int row = game::rowOf(cell);
    const int column = game::columnOf(cell);
    switch (direction) {
    case Direction::Left:
        return game::boardCell(column > 0 ? cell - 1 : cell);
    case Direction::Right:
        return game::boardCell(column < BoardSide - 1 ? cell + 1 : cell);
    case Direction::Up:
        return game::boardCell(row > 0 ? cell - BoardSide : cell);
    case Direction::Down:
        if (row < BoardSide - 1) {
            return game::boardCell(cell + BoardSide);
        }
        return game::tile(column);
    }
    return game::boardCell(cell);
}

// The tile row from left to right: the tiles, then the selection box.
game::ControlId tileRowNeighbour(int index, Direction direction) {
    const int position = index == game::SelectionBoxIndex ? game::TileCount : index;
    const auto atPosition = [](int at) {
        return game::tileRowBox(at == game::TileCount ? game::SelectionBoxIndex : at);
    };
    switch (direction) {
    case Direction::Left:
        return atPosition(position > 0 ? position - 1 : position);
    case Direction::Right:
        return atPosition(position < game::TileCount ? position + 1 : position);
    case Direction::Up:
        // The selection box lies right of the board: its nearest cell is the bottom-right one.
        return game::boardCell(game::cellAt(BoardSide - 1, std::min(position, BoardSide - 1)));
    case Direction::Down:
        break;
    }
    return atPosition(position);
}

} // namespace

game::ControlId neighbour(game::ControlId from, Direction direction) {
    const bool onBoard = from.index >= 0 && from.index < game::CellCount;
    if ((game::isBoardCell(from) || game::isAnswerCell(from)) && onBoard) {
        return boardNeighbour(from.index, direction);
    }
    if (game::isInTileRow(from)) {
        return tileRowNeighbour(game::memberIndex(from), direction);
    }
    return from;
}

} // namespace window
