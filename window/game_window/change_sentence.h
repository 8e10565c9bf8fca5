// The one sentence that tells a screen reader what an input changed.
#pragma once

#include "window/game_window/scene.h"

#include <QString>

namespace window {

// What changed from `before` to `after` that a player sees, in one sentence: the
// piece placed on a cell ("ヤマセミ。"); the selection, the puzzle number, the
// miss count and the message line, each with its new content; the answer shown
// or hidden. A puzzle set is told as the board's pieces, whatever changed on it
// (nothing, when it is set again as it stands), and the answer it hides is no
// news of its own. The clock's tick is not in the scene, so it is never told.
// Empty where nothing told changed.
[[nodiscard]] QString changeSentence(const Scene& before, const Scene& after, bool puzzleSet);

// "盤面 2行4列 タカ、盤面 3行4列 ヤマセミ。": the cells that hold a piece, or
// "盤面 空き。" for an empty board.
[[nodiscard]] QString boardSentence(const Scene& scene);

} // namespace window
