// Playing the window from the keyboard: the arrow keys, the digits and Enter on the push buttons.
#pragma once

#include "game/controls.h"
#include "window/game_window/qt_operations.h"

#include <QObject>

#include <map>

namespace window {

// Watches the keys that reach the picture boxes and the push buttons. An arrow
// key moves the focus to the neighbouring box (see focus_neighbours.h), where
// that box can take the focus; otherwise the focus stays. A digit 1 to 4 on a
// board cell or in the tile row presses that tile, as a click on it does; the
// focus then stays on a board cell, so that a piece is chosen and placed without
// leaving the board, and goes to the chosen tile from the tile row; on any other
// picture box a digit does nothing. Enter on a
// push button clicks it, as Space does. Every other key goes on as before.
class KeyboardPlay final : public QObject {
public:
    // Watches every picture box and push button of `controls`, for as long as
    // this object, a child of `parent`, lives.
    KeyboardPlay(const QtOperations& controls, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pictureBoxKey(game::ControlId id, PictureBox* box, const QKeyEvent& key);

    const QtOperations& controls_;
    std::map<const QObject*, game::ControlId> watched_;
};

} // namespace window
