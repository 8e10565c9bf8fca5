// The layout table: a row per control, in twips, colours as 0x00BBGGRR.
#include "game/layout.h"

#include "game/board_lines.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace game {

namespace {

std::string repeat(std::string_view s, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += s;
    }
    return result;
}

constexpr std::string_view IdeographicSpace = "\u3000";

// The blanks fill the rest of the title's line so that the rule starts on the second.
std::string titleAndRuleText() {
    return std::string{IdeographicSpace} + "ヨルベナ（全10問）" + repeat(" ", 26) +
           repeat(IdeographicSpace, 12) + "ルール" + repeat(IdeographicSpace, 2) +
           "４Ｘ４のワクの縦・横・対角線の４個のワクに重複しないようにペーパークラフトの写真が１枚"
           "ずつ入ります。";
}

// The colours, named by hue: the channels that make the hue are at 0xFF, in a Medium colour at
// 0xC0 and in a Dark one at 0x80; a Light colour mixes in white, its other channels at 0xC0, and a
// Soft one less, at 0x80.
constexpr Colour Red = 0x000000FF;
constexpr Colour MediumRed = 0x000000C0;
constexpr Colour Orange = 0x000080FF;
constexpr Colour Yellow = 0x0000FFFF;
constexpr Colour MediumYellow = 0x0000C0C0;
constexpr Colour DarkYellow = 0x00008080;
constexpr Colour MediumGreen = 0x0000C000;
constexpr Colour DarkGreen = 0x00008000;
constexpr Colour LightGreen = 0x00C0FFC0;
constexpr Colour Blue = 0x00FF0000;
constexpr Colour LightBlue = 0x00FFC0C0;
constexpr Colour SoftBlue = 0x00FF8080;

// The board's cells, the tiles and the selection box are squares of one size, each one pixel
// (15 twips) wider than the step from one to the next, so that neighbours overlap by that pixel.
constexpr int BoxSide = 1215;
constexpr int BoxStep = 1200;
// The board's top left corner; the tiles stand in a row under its columns.
constexpr int BoardLeft = 600;
constexpr int BoardTop = 240;
constexpr int TileRowTop = 5760;

std::vector<ControlLayout> buildLayout() {
    std::vector<ControlLayout> rows;
    rows.push_back({.id = TheWindow,
                    .at = {1950, 1830, 10215, 10035},
                    .text = "tovimarギャラリー\u3000ヨルベナ"});

    // The board and, inside each cell, its answer cell; those on the two diagonals are light
    // green.
    for (int i = 0; i < CellCount; ++i) {
        rows.push_back({.id = boardCell(i),
                        .at = {BoardLeft + BoxStep * columnOf(i), BoardTop + BoxStep * rowOf(i),
                               BoxSide, BoxSide}});
        rows.push_back({.id = answerCell(i),
                        .at = {0, 0, BoxSide, BoxSide},
                        .back = onADiagonal(i) ? LightGreen : DefaultColour,
                        .parent = boardCell(i)});
    }
    // The piece tiles, the selection box, the decoration and the empty picture.
    constexpr std::array<Colour, TileCount> tileColours{Red, Blue, Yellow, DarkGreen};
    constexpr std::array tilePictures{assets::BirdOfPrey, assets::Owl, assets::CrestedKingfisher,
                                      assets::Kingfisher};
    for (int i = 0; i < TileCount; ++i) {
        rows.push_back({.id = tile(i),
                        .at = {BoardLeft + BoxStep * i, TileRowTop, BoxSide, BoxSide},
                        .back = tileColours.at(i),
                        .picture = tilePictures.at(i)});
    }
    // clang-format off
    const std::vector<ControlLayout> singles{
        {.id = SelectionBox, .at = {5760, TileRowTop, BoxSide, BoxSide}, .back = LightBlue},
        {.id = Decoration, .at = {7440, 4080, 2055, 2895}, .picture = assets::Decoration},
        {.id = EmptyPicture, .at = {7320, 6960, 135, 135}},

        {.id = PuzzleNumberBox, .at = {6600, 1260, 735, 420}, .text = "1", .font = {14.25}, .align = Align::Centre},
        {.id = MissCountBox, .at = {7560, 1920, 375, 375}, .font = {11.25}, .align = Align::Centre},
        {.id = TimeBox, .at = {7080, 3360, 2295, 495}, .font = {18, true}, .align = Align::Centre},

        {.id = SetButton, .at = {8400, 960, 1335, 735}, .back = DarkYellow, .text = "問題セット", .font = {11.25}},
        {.id = AnswerButton, .at = {8400, 1800, 1335, 615}, .text = "解答を見る", .font = {11.25}},
        {.id = UpButton, .at = {7800, 1080, 375, 375}, .text = "▲"},
        {.id = DownButton, .at = {7800, 1440, 375, 375}, .text = "▼"},

        {.id = PuzzleNumberCaption, .at = {6240, 1320, 1695, 495}, .text = "第\u3000\u3000\u3000\u3000問", .font = {15.75}},
        {.id = TileRowCaption, .at = {1200, 5280, 3495, 255}, .text = "使用するペーパークラフトの写真", .font = {11.25}, .align = Align::Centre},
        {.id = MessageLine, .at = {6240, 2520, 3495, 735}, .back = LightBlue, .fore = MediumRed, .font = {11.25, true}, .align = Align::Centre},
        {.id = MissCountCaption, .at = {6240, 2040, 2295, 495}, .text = "お手つき回数\u3000\u3000\u3000\u3000回", .font = {11.25}},
        {.id = SelectionBoxCaption, .at = {5640, 5280, 1455, 375}, .text = "\u3000選択した写真", .font = {11.25}},
        {.id = TitleAndRule, .at = {120, 8160, 9735, 975}, .back = LightGreen, .fore = SoftBlue, .text = titleAndRuleText(), .font = {14.25, true}},
        {.id = TimeCaption, .at = {6240, 3480, 855, 495}, .text = "時間", .font = {15.75}, .align = Align::Centre},
        {.id = GalleryBanner, .at = {1200, 7680, 6855, 375}, .back = MediumYellow, .fore = MediumGreen, .text = "tovimarギャラリー\u3000パズルコーナー", .font = {18}, .align = Align::Centre},
        {.id = GameName, .at = {5760, 120, 3975, 615}, .back = MediumYellow, .fore = Red, .text = "ヨルベナ", .font = {15.75, false, true}, .align = Align::Centre},
        {.id = PicturesNote, .at = {360, 7320, 9615, 375}, .fore = MediumGreen, .text = "※ペーパークラフトの鳥たちは、このゲームのために描いた絵です。", .font = {11.25}},
        {.id = CommentsLine, .at = {2880, 9120, 7095, 375}, .fore = DarkGreen, .text = "このゲームのプロジェクトの課題管理ページへお寄せください。", .font = {11.25}},
        {.id = CommentsLeadIn, .at = {120, 9120, 2655, 375}, .fore = Orange, .text = "ご意見・ご感想は", .font = {11.25}, .align = Align::Centre},
        {.id = FreePlayNote, .at = {0, 9480, 9855, 495}, .fore = DarkYellow, .text = "このゲームは自由に遊んでいただけます。\n不具合に気づいたときも、課題管理ページでお知らせください。", .font = {11.25}},

        {.id = Clock, .interval = 100},
    };
    // clang-format on
    rows.insert(rows.end(), singles.begin(), singles.end());
    return rows;
}

std::vector<ControlId> buildFocusOrder() {
    std::vector<ControlId> order{
        boardCell(0), SetButton, tile(0),    tile(1),         tile(2),      tile(3), answerCell(0),
        AnswerButton, UpButton,  DownButton, PuzzleNumberBox, MissCountBox, TimeBox, Decoration};
    for (int i = 1; i < CellCount; ++i) {
        order.push_back(boardCell(i));
        order.push_back(answerCell(i));
    }
    order.push_back(SelectionBox);
    order.push_back(EmptyPicture);
    return order;
}

} // namespace

const std::vector<ControlLayout>& layout() {
    static const std::vector<ControlLayout> rows = buildLayout();
    return rows;
}

const ControlLayout& layoutOf(ControlId id) {
    const auto& rows = layout();
    const auto row =
        std::find_if(rows.begin(), rows.end(), [id](const auto& r) { return r.id == id; });
    if (row == rows.end()) {
        throw std::out_of_range("the window has no control " + controlName(id));
    }
    return *row;
}

const std::vector<ControlId>& focusOrder() {
    static const std::vector<ControlId> order = buildFocusOrder();
    return order;
}

} // namespace game
