// What a player sees of the game at one moment, in the words a screen reader is told.
#pragma once

#include "game/controls.h"
#include "game/window_state.h"

#include <QString>

#include <array>

namespace window {

// Read off the window's state: the changes an input makes are told from the scene before
// it and the scene after it, and the report keys tell from the scene now.
// Pictures are told by their birds ("ヤマセミ", "空き").
struct Scene {
    std::array<QString, game::CellCount> board;
    // What the answer cells show over the board; only while they are shown, so
    // that no sentence can tell a hidden answer.
    std::array<QString, game::CellCount> answer;
    std::array<QString, game::TileCount> tiles;
    // The chosen tile's bird, as the selection box shows it.
    QString selection;
    QString puzzleNumber;
    QString missCount;
    QString time;
    QString messageLine;
    bool answerShown = false;

    friend bool operator==(const Scene&, const Scene&) = default;
};

[[nodiscard]] Scene sceneOf(const game::WindowState& state);

} // namespace window
