// Reads and writes of control properties on the widgets, and the beep.
#include "window/qt_operations.h"

#include "window/conversions.h"

#include <stdexcept>

namespace window {

// The return type is deduced from the body, so this definition stands above its callers. Called
// from a const method, Map is a const map and the entry comes back read-only.
template <typename Map> auto& QtOperations::find(Map& controls, game::ControlId id) {
    const auto found = controls.find(id);
    // Looking up with operator[] instead would insert a null widget for an unknown id.
    if (found == controls.end()) {
        throw std::logic_error("the window has no such control: " + game::controlName(id));
    }
    return found->second;
}

void QtOperations::addTimer(game::ControlId id, QTimer* timer, int interval) {
    // The entry must exist before setInterval() below, which looks it up and throws without it.
    timers_[id] = {timer, interval};
    // Qt's default coarse timers may stray by about 5 %, some 50 ms in a second.
    timer->setTimerType(Qt::PreciseTimer);
    setInterval(id, interval);
}

game::Colour QtOperations::backColor(game::ControlId id) const {
    return find(pictureBoxes_, id)->backColor();
}

void QtOperations::setBackColor(game::ControlId id, game::Colour colour) {
    find(pictureBoxes_, id)->setBackColor(colour);
}

game::Picture QtOperations::picture(game::ControlId id) const {
    return find(pictureBoxes_, id)->picture();
}

void QtOperations::setPicture(game::ControlId id, game::Picture picture) {
    find(pictureBoxes_, id)->setPicture(std::move(picture));
}

// Hidden means hidden on purpose: a box in a window not yet shown still counts
// as visible.
bool QtOperations::visible(game::ControlId id) const {
    return !find(pictureBoxes_, id)->isHidden();
}

void QtOperations::setVisible(game::ControlId id, bool visible) {
    find(pictureBoxes_, id)->setVisible(visible);
}

std::string QtOperations::text(game::ControlId id) const {
    return toUtf8(find(textBoxes_, id)->text());
}

void QtOperations::setText(game::ControlId id, std::string_view text) {
    // QLineEdit drops the selection and undo history here and puts the caret at the end.
    find(textBoxes_, id)->setText(toQString(text));
}

std::string QtOperations::caption(game::ControlId id) const {
    return toUtf8(find(labels_, id)->caption());
}

void QtOperations::setCaption(game::ControlId id, std::string_view caption) {
    find(labels_, id)->setCaption(toQString(caption));
}

int QtOperations::interval(game::ControlId id) const {
    // The interval last set, kept even while the timer is stopped.
    return find(timers_, id).interval;
}

// Starting a running timer again counts the interval from now.
void QtOperations::setInterval(game::ControlId id, int milliseconds) {
    Timer& timer = find(timers_, id);
    timer.interval = milliseconds;
    // A QTimer started with 0 would fire on every pass of the event loop, so 0 or less stops it.
    if (milliseconds > 0) {
        timer.timer->start(milliseconds);
    } else {
        timer.timer->stop();
    }
}

void QtOperations::beep() {
    bell_.ring();
}

} // namespace window
