// What a screen reader is told of the game's changes to the window, wherever the focus is.
#pragma once

#include "game/controls.h"
#include "game/window_state.h"
#include "window/game_window/scene.h"
#include "window/widgets/notification.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace window {

// Notes the scene a player sees before the first handler of an input runs and,
// once the input's handlers are all done, tells what changed (changeSentence) in
// one sentence through an accessible notification that never shows on the
// screen: a screen reader speaks a notification whatever has the focus, where it
// speaks a change to another control only while that control has the focus.
class Announcements final : public QObject {
    Q_OBJECT

public:
    // The notification is made inside the window when it is first needed, after
    // the controls, so that it takes no part in building the window.
    Announcements(const game::WindowState& state, QWidget* parentWindow);

    // An event of `control` is about to run its handler.
    void beforeHandler(game::ControlId control);

    // Tells a sentence now, through the notification.
    void tell(const QString& sentence);

    // The accessible notification; none before the first announcement.
    [[nodiscard]] AccessibleNotification* notification() const { return notification_; }

Q_SIGNALS:
    // A sentence has just been told to screen readers.
    void announced(const QString& sentence);

private:
    void tellChanges();

    const game::WindowState& state_;
    QWidget* parentWindow_;
    AccessibleNotification* notification_ = nullptr;
    // The scene before the input being handled; none between inputs.
    std::optional<Scene> before_;
    bool puzzleSet_ = false;
    // Runs out once the events already waiting, the rest of the input, are handled.
    QTimer tellTimer_;
};

} // namespace window
