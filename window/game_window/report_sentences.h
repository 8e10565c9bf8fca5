// What the two report keys tell a screen reader: the lines through a board cell, and where the game
// stands.
#pragma once

#include "window/game_window/scene.h"

#include <QString>

namespace window {

// The cell's place, then each line through it, its row, its column and the
// diagonals it lies on, with the birds along it in order and the birds it still
// lacks: "1行2列。1行は ヤマセミ、空き、フクロウ、空き。まだ タカ、カワセミ。2列は …".
// A line with every bird ends "そろっています。". While the answer is shown, the
// lines are those of the answer cells over the board, which a player then sees.
[[nodiscard]] QString linesSentence(const Scene& scene, int cell);

// The chosen tile, the miss count, the time and how many board cells are empty:
// "選択した写真 ヤマセミ。お手つき回数 2。時間 0: 1: 5。空きは 10。" While the
// answer covers the board, that it is shown stands in for the empty cells.
[[nodiscard]] QString standingSentence(const Scene& scene);

} // namespace window
