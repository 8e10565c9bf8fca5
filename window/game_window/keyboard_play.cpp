// The arrow keys, the digits and Enter, acting on the window's controls.
#include "window/game_window/keyboard_play.h"

#include "game/layout.h"
#include "window/game_window/focus_neighbours.h"
#include "window/game_window/report_sentences.h"

#include <QKeyEvent>

#include <optional>

namespace window {

namespace {

// A key pressed alone, or on the numeric keypad.
bool plain(const QKeyEvent& key) {
    return (key.modifiers() | Qt::KeypadModifier) == Qt::KeypadModifier;
}

std::optional<Direction> arrow(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Left:
        return Direction::Left;
    case Qt::Key_Right:
        return Direction::Right;
    case Qt::Key_Up:
        return Direction::Up;
    case Qt::Key_Down:
        return Direction::Down;
    default:
        return std::nullopt;
    }
}

// The tile the digit 1 to 4 names: tile 0 to 3.
std::optional<int> tileOfDigit(const QKeyEvent& key) {
    const int digit = key.key() - Qt::Key_1;
    if (digit >= 0 && digit < game::TileCount) {
        return digit;
    }
    return std::nullopt;
}

bool canTakeFocus(const QWidget& widget) {
    return widget.isEnabled() && widget.isVisibleTo(widget.window()) &&
           (widget.focusPolicy() & Qt::TabFocus) != 0;
}

} // namespace

KeyboardPlay::KeyboardPlay(const QtView& controls, const game::WindowState& state,
                           Announcements& announcements, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), announcements_(announcements) {
    for (const game::ControlLayout& row : game::layout()) {
        if (row.kind() == game::Kind::PictureBox || row.kind() == game::Kind::Button) {
            QWidget* widget = controls_.widget(row.id);
            widget->installEventFilter(this);
            watched_.emplace(widget, row.id);
        }
    }
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto found = watched_.find(watched);
    if (found == watched_.end()) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!plain(key)) {
        return false;
    }
    const game::ControlId id = found->second;
    if (reportKey(id, key)) {
        return true;
    }
    if (auto* box = qobject_cast<PictureBox*>(watched)) {
        return pictureBoxKey(id, box, key);
    }
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
        // Space too, which Qt's buttons take on its release: a held key's repeats may come as
        // releases that are not marked, each of which would click again.
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
            key.key() == Qt::Key_Space) {
            if (!key.isAutoRepeat()) {
                button->click();
            }
            return true;
        }
    }
    return false;
}

bool KeyboardPlay::pictureBoxKey(game::ControlId id, PictureBox* box, const QKeyEvent& key) {
    if (const auto direction = arrow(key)) {
        PictureBox* target = controls_.pictureBox(game::PictureBoxId{neighbour(id, *direction)});
        (canTakeFocus(*target) ? target : box)->focusByKeyboard();
        return true;
    }
    const auto tile = tileOfDigit(key);
    if (!tile) {
        return false;
    }
    // Elsewhere a digit does nothing, and goes no further: passed on, it would
    // reach the box around an answer cell, its board cell, which would take it.
    if (!(game::isBoardCell(id) || game::isInTileRow(id))) {
        return true;
    }
    if (!key.isAutoRepeat()) {
        PictureBox* chosen = controls_.pictureBox(game::tile(*tile));
        chosen->press();
        (game::isBoardCell(id) ? box : chosen)->focusByKeyboard();
    }
    return true;
}

// Held down, a report key would tell its sentence over and over, each cutting
// the last short: it is told once per press.
bool KeyboardPlay::reportKey(game::ControlId id, const QKeyEvent& key) {
    const bool onCell = game::isBoardCell(id) || game::isAnswerCell(id);
    if (key.key() == LinesKey && onCell) {
        if (!key.isAutoRepeat()) {
            announcements_.tell(linesSentence(sceneOf(state_), id.index));
        }
        return true;
    }
    if (key.key() == StandingKey) {
        if (!key.isAutoRepeat()) {
            announcements_.tell(standingSentence(sceneOf(state_)));
        }
        return true;
    }
    return false;
}

} // namespace window
