// Plays the real window as a person does: mouse events sent to the window at a
// position, where Qt decides which control is hit, and text typed through the
// input method.
#pragma once

#include "window/game_window/main_window.h"
#include "window/look/conversions.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <ostream>

// Readable failures for Qt's value types.
inline void PrintTo(const QPoint& p, std::ostream* out) {
    *out << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* out) {
    *out << s.width() << " x " << s.height();
}
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}
inline void PrintTo(const QString& s, std::ostream* out) {
    *out << '"' << window::toUtf8(s) << '"';
}

namespace window::testing {

class WindowDriver {
public:
    // Creates the window, shows it and waits until it is on the screen. The bell
    // sounds as it would on the platform named.
    explicit WindowDriver(const QString& bellPlatform = QGuiApplication::platformName());

    MainWindow& mainWindow() { return *mainWindow_; }
    // What the game reads and writes: the window's state, which its widgets show.
    game::Operations& ui() { return mainWindow_->operations(); }
    QtView& view() { return mainWindow_->view(); }
    // How often the game has beeped.
    [[nodiscard]] int beeps() { return mainWindow_->view().beeps(); }

    // The centre of a control in window coordinates: for a picture box, of its
    // inner area, where the mouse counts.
    [[nodiscard]] QPoint centreOf(game::ControlId id) const;

    void pressAt(QPoint position, Qt::MouseButton button = Qt::LeftButton);
    void releaseAt(QPoint position, Qt::MouseButton button = Qt::LeftButton);
    // Where the left button went down and is still held; none while it is up.
    [[nodiscard]] std::optional<QPoint> heldAt() const { return heldAt_; }
    void clickAt(QPoint position);
    void click(game::ControlId id) { clickAt(centreOf(id)); }

    // The second press of a double click comes as a double-click event: press,
    // release, double-click press, release.
    void doubleClickAt(QPoint position);

    // Makes the window the active one, so that it has the keyboard focus.
    void activate();
    // Presses and releases a key on the window, as the keyboard does: it reaches
    // the control with the focus.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The control with the keyboard focus; none when no control of the window has it.
    [[nodiscard]] std::optional<game::ControlId> focusedControl() const;

    // Replaces what a text box holds, as a Japanese input method commits text.
    void type(game::TextBoxId textBox, const QString& text);

    // One tick of the clock, as the running timer delivers it; false when it is stopped.
    bool tick();
    // From now on the clock ticks only by tick(), never by itself as real time passes, so
    // that a test that counts ticks counts the same however slowly the machine runs it.
    void tickOnlyWhenTold();

    // The tile, 0 to 3, whose piece the set puzzle's answer holds for a board cell.
    [[nodiscard]] int answerTile(int cell);

private:
    class OwnTicksOnly;

    std::unique_ptr<MainWindow> mainWindow_;
    OwnTicksOnly* ownTicksOnly_ = nullptr;
    std::optional<QPoint> heldAt_;
};

} // namespace window::testing
