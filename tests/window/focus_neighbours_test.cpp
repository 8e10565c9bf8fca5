// The arrow keys' map on its own: it keeps the focus among the board cells and the tile row.
#include "window/game_window/focus_neighbours.h"

#include <gtest/gtest.h>

#include <vector>

namespace window {
namespace {

using game::ControlId;

constexpr Direction Directions[] = {Direction::Left, Direction::Right, Direction::Up,
                                    Direction::Down};

Direction opposite(Direction direction) {
    switch (direction) {
    case Direction::Left:
        return Direction::Right;
    case Direction::Right:
        return Direction::Left;
    case Direction::Up:
        return Direction::Down;
    case Direction::Down:
        break;
    }
    return Direction::Up;
}

// The boxes the arrows move among: the board cells, the tiles and the selection box.
std::vector<ControlId> navigable() {
    std::vector<ControlId> boxes;
    for (int i = 0; i < game::CellCount; ++i) {
        boxes.emplace_back(game::boardCell(i));
    }
    for (int i = 0; i < game::TileCount; ++i) {
        boxes.emplace_back(game::tile(i));
    }
    boxes.emplace_back(game::SelectionBox);
    return boxes;
}

bool isNavigable(ControlId id) {
    for (const ControlId box : navigable()) {
        if (box == id) {
            return true;
        }
    }
    return false;
}

TEST(TheArrowKeys, LeadFromEveryBoardCellAndTileRowBoxOnlyToAnotherOrToItself) {
    for (const ControlId from : navigable()) {
        for (const Direction direction : Directions) {
            EXPECT_TRUE(isNavigable(neighbour(from, direction)))
                << game::controlName(from) << " " << static_cast<int>(direction);
        }
    }
}

// A move and the move back return where they started, except from a tile-row box up
// onto the board, where three cells of the bottom row lead down to different tiles
// than the selection box.
TEST(TheArrowKeys, ComeBackWithTheOppositeArrowWhereverTheyMoved) {
    for (const ControlId from : navigable()) {
        for (const Direction direction : Directions) {
            const ControlId to = neighbour(from, direction);
            if (to == from ||
                (from == ControlId(game::SelectionBox) && direction == Direction::Up)) {
                continue;
            }
            EXPECT_EQ(neighbour(to, opposite(direction)), from)
                << game::controlName(from) << " " << static_cast<int>(direction) << " "
                << game::controlName(to);
        }
    }
}

TEST(TheArrowKeys, MoveAShownAnswerCellAsItsBoardCellAndLeaveOtherControlsWhereTheyAre) {
    for (int i = 0; i < game::CellCount; ++i) {
        for (const Direction direction : Directions) {
            EXPECT_EQ(neighbour(game::answerCell(i), direction),
                      neighbour(game::boardCell(i), direction));
        }
    }
    for (const ControlId other : {ControlId(game::Decoration), ControlId(game::EmptyPicture),
                                  ControlId(game::SetButton), ControlId(game::PuzzleNumberBox)}) {
        for (const Direction direction : Directions) {
            EXPECT_EQ(neighbour(other, direction), other) << game::controlName(other);
        }
    }
}

} // namespace
} // namespace window
