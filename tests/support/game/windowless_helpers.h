// Small helpers the game's tests share: reading cells as pieces, snapshots of the picture boxes.
#pragma once

#include "game/catalogue.h"
#include "game/colour.h"
#include "game/controls.h"
#include "game/windowless.h"
#include "tests/support/game/board_reading.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game::support {

// What a picture box shows, read as a piece: a tile 0 to 3 when it has that
// tile's colour and the very same picture, EmptyCell for EmptyGrey with no
// picture, NotAPiece for anything else.
inline constexpr int EmptyCell = -1;
inline constexpr int NotAPiece = -2;

inline int pieceIn(const Operations& ui, PictureBoxId box) {
    const Colour colour = ui.backColor(box);
    const Picture picture = ui.picture(box);
    if (colour == EmptyGrey && picture == nullptr) {
        return EmptyCell;
    }
    const int tile = ui.state().pieceIn(box);
    if (tile < 0 || picture == nullptr || picture != ui.picture(game::tile(tile))) {
        return NotAPiece;
    }
    return tile;
}

using Pieces = std::array<int, CellCount>;

inline Pieces boardPieces(const Operations& ui) {
    Pieces pieces{};
    for (int i = 0; i < CellCount; ++i) {
        pieces.at(i) = pieceIn(ui, boardCell(i));
    }
    return pieces;
}

inline Pieces answerPieces(const Operations& ui) {
    Pieces pieces{};
    for (int i = 0; i < CellCount; ++i) {
        pieces.at(i) = pieceIn(ui, answerCell(i));
    }
    return pieces;
}

// The pieces a grid of digits stands for: digit d is tile d - 1, 0 an empty cell.
inline Pieces piecesOf(const DigitGrid& digits) {
    Pieces pieces{};
    for (int i = 0; i < CellCount; ++i) {
        pieces.at(i) = digits.at(i) == 0 ? EmptyCell : digits.at(i) - 1;
    }
    return pieces;
}

// The first empty cell whose answer is (or, with `is` false, is not) tile `tile`; -1 if none.
inline int emptyCellWhereAnswer(const Operations& ui, int tile, bool is = true) {
    for (const int cell : emptyCells(ui)) {
        if ((answerTile(ui, cell) == tile) == is) {
            return cell;
        }
    }
    return -1;
}

// The first board cell that holds a piece; -1 if none.
inline int firstFilledCell(const Operations& ui) {
    for (int i = 0; i < CellCount; ++i) {
        if (pieceIn(ui, boardCell(i)) >= 0) {
            return i;
        }
    }
    return -1;
}

// Every BackColor, Picture and Visible of a set of picture boxes.
struct PictureBoxState {
    PictureBoxId id;
    Colour back = 0;
    Picture picture;
    bool visible = false;
};

using Snapshot = std::vector<PictureBoxState>;

inline Snapshot snapshotOf(const Operations& ui, const std::vector<PictureBoxId>& boxes) {
    Snapshot snapshot;
    for (const PictureBoxId id : boxes) {
        snapshot.push_back({id, ui.backColor(id), ui.picture(id), ui.visible(id)});
    }
    return snapshot;
}

// The sixteen board cells and the sixteen answer cells over them.
inline Snapshot boardAndAnswer(const Operations& ui) {
    std::vector<PictureBoxId> boxes;
    for (int i = 0; i < CellCount; ++i) {
        boxes.push_back(boardCell(i));
        boxes.push_back(answerCell(i));
    }
    return snapshotOf(ui, boxes);
}

// The four tiles and the selection box.
inline Snapshot tilesAndSelectionBox(const Operations& ui) {
    return snapshotOf(ui, {tile(0), tile(1), tile(2), tile(3), SelectionBox});
}

// Every property that differs between two snapshots of the same boxes, as
// "board cell 3 background: 0x00C0C0C0 -> 0x000000FF". Pictures differ when they
// refer to different images, even images of the same asset.
inline std::vector<std::string> changes(const Snapshot& before, const Snapshot& after) {
    std::vector<std::string> changed;
    if (before.size() != after.size()) {
        changed.emplace_back("the snapshots cover different boxes");
        return changed;
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        const PictureBoxState& b = before.at(i);
        const PictureBoxState& a = after.at(i);
        if (b.back != a.back) {
            changed.push_back(propertyPath(a.id, Property::BackColor) + ": " + colourName(b.back) +
                              " -> " + colourName(a.back));
        }
        if (b.picture != a.picture) {
            changed.push_back(propertyPath(a.id, Property::Picture) + ": " +
                              pictureName(b.picture) + " -> " + pictureName(a.picture));
        }
        if (b.visible != a.visible) {
            changed.push_back(propertyPath(a.id, Property::Visible) + ": " +
                              (b.visible ? "true" : "false") + " -> " +
                              (a.visible ? "true" : "false"));
        }
    }
    return changed;
}

// The recorded writes and beeps, one line each ("miss-count box text = \"1\"", "beep").
inline std::vector<std::string> described(const std::vector<Effect>& effects) {
    std::vector<std::string> lines;
    lines.reserve(effects.size());
    for (const Effect& effect : effects) {
        lines.push_back(effect.describe());
    }
    return lines;
}

// The values written to one property, in the order written.
inline std::vector<std::string> writesTo(const WindowlessOperations& ui, ControlId id,
                                         Property property) {
    std::vector<std::string> values;
    for (const Effect& effect : ui.effects()) {
        if (effect.kind == Effect::Kind::Write && effect.id == id && effect.property == property) {
            values.push_back(effect.value);
        }
    }
    return values;
}

// How a written text or caption is recorded: in double quotes.
inline std::string inQuotes(std::string_view text) {
    return '"' + std::string{text} + '"';
}

// The player types the number and clicks "問題セット".
inline void setPuzzle(WindowlessGame& game, std::string_view number) {
    game.type(PuzzleNumberBox, number);
    game.clickButton(SetButton);
}

// `count` ticks of the running clock; a tick that is not delivered fails the test.
inline void tickTimes(WindowlessGame& game, int count) {
    for (int i = 0; i < count; ++i) {
        if (!game.tick()) {
            ADD_FAILURE() << "the clock stopped after " << i << " of " << count << " ticks";
            return;
        }
    }
}

// Chooses the piece the answer holds for `cell` and clicks the cell.
inline void placeAnswer(WindowlessGame& game, int cell) {
    game.clickTile(answerTile(game.ui(), cell));
    game.clickCell(cell);
}

} // namespace game::support
