// The game's one window: its controls built from the layout table and bound to the handlers.
#pragma once

#include "game/game.h"
#include "window/game_window/announcements.h"
#include "window/game_window/board_table.h"
#include "window/game_window/qt_view.h"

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
    // What the handlers read and write; its state is what the window shows.
    [[nodiscard]] game::Operations& operations() { return ui_; }
    [[nodiscard]] const game::Game& state() const { return game_; }
    // The widgets, which show the state.
    [[nodiscard]] QtView& view() { return view_; }
    // The board as screen readers meet it, a table.
    [[nodiscard]] BoardTable* board() const { return board_; }
    // What screen readers are told of the game's changes.
    [[nodiscard]] Announcements& announcements() { return announcements_; }
    [[nodiscard]] QTimer* clock() const { return view_.timer(game::Clock); }

    // The outer size the window asks for, frame and title bar included.
    static constexpr QSize OuterSize{681, 669};

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControl(const game::ControlLayout& row);
    void bindEvents();
    void followTyping();
    void fitOuterSize();

    QtView view_;
    game::Operations ui_;
    Announcements announcements_;
    game::Game game_;
    BoardTable* board_ = nullptr;
    bool outerSizeFitted_ = false;
};

} // namespace window
