// The game's one window: its controls built from the layout table and bound to the handlers.
#pragma once

#include "game/game.h"
#include "window/game_window/announcements.h"
#include "window/game_window/qt_operations.h"

#include <QGuiApplication>
#include <QWidget>

namespace window {

class MainWindow final : public QWidget {
    Q_OBJECT

public:
    // Creates every control at its layout values, binds the events to the
    // game's handlers and runs the Load handler, all before the window is shown.
    // The platform decides how the bell sounds.
    explicit MainWindow(const QString& platformName = QGuiApplication::platformName());

    // The widget of a control (a board cell, a tile, a label, a button...).
    [[nodiscard]] QWidget* control(game::ControlId id) const;
    [[nodiscard]] QtOperations& operations() { return ui_; }
    [[nodiscard]] const game::Game& state() const { return game_; }
    // What screen readers are told of the game's changes.
    [[nodiscard]] Announcements& announcements() { return announcements_; }
    [[nodiscard]] QTimer* clock() const { return ui_.timer(game::Clock); }

    // The outer size the window asks for, frame and title bar included.
    static constexpr QSize OuterSize{681, 669};

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControl(const game::ControlLayout& row);
    void bindEvents();
    void fitOuterSize();

    QtOperations ui_;
    Announcements announcements_;
    game::Game game_;
    bool outerSizeFitted_ = false;
};

} // namespace window
