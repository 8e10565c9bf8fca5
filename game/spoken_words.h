// Every word a screen reader is told: the controls' names, the birds, the board's places and
// lines, and the parts of the sentences that tell a change or a report.
#pragma once

#include "game/board_lines.h"
#include "game/controls.h"
#include "game/picture.h"

#include <string>
#include <string_view>

namespace game::spoken {

// The board's rows and columns counted from 1, as a player reads the board: "2行", "3列",
// and a cell's place, "2行3列". Empty for a row, column or cell the board lacks.
std::string rowName(int row);
std::string columnName(int column);
std::string cellPlace(int cell);
// "2行", "3列", "右下がりの斜め" (from the top left), "左下がりの斜め".
std::string lineName(const BoardLine& line);

// The table that stands for the board: "盤面".
inline constexpr std::string_view Board = "盤面";

// The bird or drawing an embedded picture shows ("フクロウ"); an unknown asset
// goes by its own name.
std::string pictureName(std::string_view asset);
// What a picture box shows: its picture's name, or NoPicture for none.
inline constexpr std::string_view NoPicture = "空き";
std::string pictureDescription(const Picture& picture);

// "盤面 1行2列" for a board cell, "解答 1行2列" for an answer cell, "ヤマセミの写真" for a
// tile, "問題番号" for the puzzle-number box; empty for labels, whose caption is their name.
std::string controlName(ControlId id);

// The parts of sentences.
inline constexpr std::string_view FullStop = "。";
inline constexpr std::string_view ListSeparator = "、";
// Between a name and what it holds: "お手つき回数 2".
inline constexpr std::string_view NameSeparator = " ";
// "1行は ヤマセミ、空き。": a line, then the birds along it.
inline constexpr std::string_view LineHolds = "は ";
// "まだ タカ、カワセミ。": the birds a line still lacks.
inline constexpr std::string_view StillLacking = "まだ ";
inline constexpr std::string_view LineComplete = "そろっています。";
// What an empty text box holds, read aloud.
inline constexpr std::string_view NothingInIt = "なし";
inline constexpr std::string_view AnswerIsShown = "解答を表示しています。";
// "空きは 10。"
std::string emptyCellsLeft(int count);
inline constexpr std::string_view AnswerShownNow = "解答を表示しました";
inline constexpr std::string_view AnswerHiddenNow = "解答を隠しました";

} // namespace game::spoken
