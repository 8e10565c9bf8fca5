// Playing the window from the keyboard: the arrow keys, the digits, Enter on the push buttons and
// the report keys.
#pragma once

#include "game/controls.h"
#include "game/window_state.h"
#include "window/game_window/announcements.h"
#include "window/game_window/qt_view.h"

#include <QObject>

#include <map>

namespace window {

// Watches the keys that reach the picture boxes and the push buttons. An arrow
// key moves the focus to the neighbouring box (see focus_neighbours.h), where
// that box can take the focus; otherwise the focus stays. A digit 1 to 4 on a
// board cell or in the tile row presses that tile, as a click on it does; the
// focus then stays on a board cell, so that a piece is chosen and placed without
// leaving the board, and goes to the chosen tile from the tile row; on any other
// picture box a digit does nothing. Enter or Space on a
// push button clicks it as the key goes down. A held key acts once: its repeats
// do nothing (see held_keys.h for how they are told on X11).
//
// Two keys tell a screen reader what a sighted player takes in at a glance,
// changing nothing: L on a board cell (or the answer cell over it) the lines
// through it, with the birds they hold and lack; S on any picture box or button
// where the game stands. Letters, unlike the keypad, Insert and Caps Lock, are
// no screen reader's keys outside a document, and need no modifier. Every other
// key goes on as before.
class KeyboardPlay final : public QObject {
public:
    static constexpr Qt::Key LinesKey = Qt::Key_L;
    static constexpr Qt::Key StandingKey = Qt::Key_S;

    // Watches every picture box and push button of `controls`, for as long as
    // this object, a child of `parent`, lives; tells the reports of `state` by
    // `announcements`.
    KeyboardPlay(const QtView& controls, const game::WindowState& state,
                 Announcements& announcements, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pictureBoxKey(game::ControlId id, PictureBox* box, const QKeyEvent& key);

    bool reportKey(game::ControlId id, const QKeyEvent& key);

    const QtView& controls_;
    const game::WindowState& state_;
    Announcements& announcements_;
    std::map<const QObject*, game::ControlId> watched_;
};

} // namespace window
