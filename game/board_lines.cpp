// The printable names of the board's lines.
#include "game/board_lines.h"

namespace game {

// Names a line by its kind, adding the index, from 0, where a kind has several lines.
std::string lineName(const BoardLine& line) {
    switch (line.kind) {
    case LineKind::Row:
        return "row " + std::to_string(line.index);
    case LineKind::Column:
        return "column " + std::to_string(line.index);
    case LineKind::FallingDiagonal:
        return "the falling diagonal";
    case LineKind::RisingDiagonal:
        return "the rising diagonal";
    }
    // Reached only when the kind is none of the four enumerators.
    return "a line";
}

} // namespace game
