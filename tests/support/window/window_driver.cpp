// Mouse, keyboard and timer events for the window tests.
#include "tests/support/window/window_driver.h"

#include "game/layout.h"
#include "window/widgets/picture_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimerEvent>
#include <QWindow>

#include <stdexcept>

namespace window::testing {

WindowDriver::WindowDriver(const QString& bellPlatform)
    : mainWindow_(std::make_unique<MainWindow>(bellPlatform)) {
    mainWindow_->show();
    // show() can return before the window is on the screen, so the constructor waits: once a
    // driver exists, its window can take events.
    if (!QTest::qWaitForWindowExposed(mainWindow_.get())) {
        throw std::runtime_error("the window was never shown");
    }
}

QPoint WindowDriver::centreOf(game::ControlId id) const {
    QWidget* widget = mainWindow_->control(id);
    if (widget == nullptr) {
        throw std::out_of_range("no control " + game::controlName(id));
    }
    if (auto* box = qobject_cast<PictureBox*>(widget)) {
        widget = box->innerArea();
    }
    // QRect's centre rounds down: a control of 40 by 20 at (100, 50) in the window gives (119,
    // 59).
    return widget->mapTo(mainWindow_.get(), widget->rect().center());
}

void WindowDriver::pressAt(QPoint position, Qt::MouseButton button) {
    QTest::mousePress(mainWindow_->windowHandle(), button, {}, position);
    // Only the left button counts as held, so a press of another button leaves heldAt_ alone.
    if (button == Qt::LeftButton) {
        heldAt_ = position;
    }
}

void WindowDriver::releaseAt(QPoint position, Qt::MouseButton button) {
    QTest::mouseRelease(mainWindow_->windowHandle(), button, {}, position);
    if (button == Qt::LeftButton) {
        heldAt_.reset();
    }
}

void WindowDriver::clickAt(QPoint position) {
    pressAt(position);
    releaseAt(position);
}

void WindowDriver::doubleClickAt(QPoint position) {
    // This goes past pressAt() and releaseAt(), so heldAt_ keeps its value.
    QTest::mouseDClick(mainWindow_->windowHandle(), Qt::LeftButton, {}, position);
}

void WindowDriver::activate() {
    mainWindow_->activateWindow();
    if (!QTest::qWaitForWindowActive(mainWindow_.get())) {
        throw std::runtime_error("the window never became active");
    }
}

void WindowDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(mainWindow_->windowHandle(), key, modifiers);
}

std::optional<game::ControlId> WindowDriver::focusedControl() const {
    const QWidget* focused = QApplication::focusWidget();
    for (const game::ControlLayout& row : game::layout()) {
        // Without the null test, a missing control would match when nothing has the focus.
        if (focused != nullptr && mainWindow_->control(row.id) == focused) {
            return row.id;
        }
    }
    return std::nullopt;
}

void WindowDriver::type(game::TextBoxId textBox, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(mainWindow_->control(textBox));
    if (edit == nullptr) {
        throw std::out_of_range(game::controlName(textBox) + " is no text box");
    }
    edit->setFocus();
    // The old text goes by a key press of its own, so that an empty text still clears the box; the
    // commit then inserts the whole new text in one event.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    if (!text.isEmpty()) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(edit, &commit);
    }
}

int WindowDriver::answerTile(int cell) {
    // 0 is a tile like the others, so only a negative number counts as none.
    if (const int tile = ui().state().pieceIn(game::answerCell(cell)); tile >= 0) {
        return tile;
    }
    throw std::logic_error("no tile holds the colour of " +
                           game::controlName(game::answerCell(cell)));
}

// Lets through the clock's timer events that tick() sends, and holds back those of real time.
class WindowDriver::OwnTicksOnly final : public QObject {
public:
    // The clock owns the filter as its child and deletes it, so the driver's pointer must not.
    explicit OwnTicksOnly(QTimer* clock) : QObject(clock) { clock->installEventFilter(this); }

    bool sending = false;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // True swallows the event, and the clock then emits no timeout; its other events pass.
        return event->type() == QEvent::Timer && !sending;
    }
};

void WindowDriver::tickOnlyWhenTold() {
    // A second filter would swallow the events of tick() too, as tick() raises the flag of one
    // filter alone.
    if (ownTicksOnly_ == nullptr) {
        ownTicksOnly_ = new OwnTicksOnly(mainWindow_->clock());
    }
}

bool WindowDriver::tick() {
    QTimer* clock = mainWindow_->clock();
    if (!clock->isActive()) {
        return false;
    }
    // QTimer emits its timeout only for an event that bears its own timer id.
    QTimerEvent event(clock->timerId());
    if (ownTicksOnly_ != nullptr) {
        ownTicksOnly_->sending = true;
    }
    // sendEvent() returns once the handlers have run, so the flag can drop straight after it.
    QCoreApplication::sendEvent(clock, &event);
    if (ownTicksOnly_ != nullptr) {
        ownTicksOnly_->sending = false;
    }
    return true;
}

} // namespace window::testing
