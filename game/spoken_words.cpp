// The words screen readers are told, in one place so that wording is changed and reviewed here.
#include "game/spoken_words.h"

#include "game/layout.h"

#include <array>
#include <utility>

namespace game::spoken {

namespace {

// The board is square, so rows and columns share this one test on a zero-based place.
bool onBoard(int place) {
    return place >= 0 && place < BoardSide;
}

// The bird of each picture, as a player would call it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> PictureNames{{
    {assets::BirdOfPrey, "タカ"},
    {assets::Owl, "フクロウ"},
    {assets::CrestedKingfisher, "ヤマセミ"},
    {assets::Kingfisher, "カワセミ"},
    {assets::Decoration, "折り鶴と山の絵"},
}};

// Only controls with a fixed name of their own stand here; board cells, answer cells and tiles are
// named from their index in controlName. The array's size is spelled out, so a new entry needs a
// new count.
constexpr std::array<std::pair<ControlId, std::string_view>, 10> ControlNames{{
    {SelectionBox, "選択した写真"},
    {Decoration, "飾りの絵"},
    {EmptyPicture, "空の絵"},
    {PuzzleNumberBox, "問題番号"},
    {MissCountBox, "お手つき回数"},
    {TimeBox, "時間"},
    {SetButton, "問題セット"},
    {AnswerButton, "解答を見る"},
    {UpButton, "問題番号を一つ上げる"},
    {DownButton, "問題番号を一つ下げる"},
}};

} // namespace

// Takes a zero-based row: 1 gives "2行", and -1 gives an empty string.
std::string rowName(int row) {
    return onBoard(row) ? std::to_string(row + 1) + "行" : std::string{};
}

std::string columnName(int column) {
    return onBoard(column) ? std::to_string(column + 1) + "列" : std::string{};
}

std::string cellPlace(int cell) {
    // Tested on the cell itself, so that rowOf and columnOf are handed only cells of the board.
    if (cell < 0 || cell >= CellCount) {
        return {};
    }
    return rowName(rowOf(cell)) + columnName(columnOf(cell));
}

std::string lineName(const BoardLine& line) {
    switch (line.kind) {
    case LineKind::Row:
        return rowName(line.index);
    case LineKind::Column:
        return columnName(line.index);
    // Neither diagonal reads line.index, as one name serves for each.
    case LineKind::FallingDiagonal:
        return "右下がりの斜め";
    case LineKind::RisingDiagonal:
        return "左下がりの斜め";
    }
    // Reached only by a kind that has no case above.
    return {};
}

std::string pictureName(std::string_view asset) {
    for (const auto& [name, japanese] : PictureNames) {
        if (name == asset) {
            return std::string{japanese};
        }
    }
    return std::string{asset};
}

std::string pictureDescription(const Picture& picture) {
    // An empty box holds a null picture, so the test has to come before assetName() is called.
    return picture ? pictureName(picture->assetName()) : std::string{NoPicture};
}

std::string controlName(ControlId id) {
    if (isBoardCell(id)) {
        return std::string{Board} + " " + cellPlace(id.index);
    }
    if (isAnswerCell(id)) {
        return "解答 " + cellPlace(id.index);
    }
    if (isTile(id)) {
        // The name comes from the layout, so it stays the same whatever the tile shows at the
        // moment.
        return pictureName(layoutOf(id).picture) + "の写真";
    }
    for (const auto& [control, name] : ControlNames) {
        if (control == id) {
            return std::string{name};
        }
    }
    // A control that matched nothing above, such as a label, ends here.
    return {};
}

std::string emptyCellsLeft(int count) {
    // FullStop is a string_view, which operator+ does not join to a std::string, hence the
    // conversion.
    return "空きは " + std::to_string(count) + std::string{FullStop};
}

} // namespace game::spoken
