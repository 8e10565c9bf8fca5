// Reads and writes of control properties on the widgets, and the beep.
#include "window/game_window/qt_operations.h"

#include "window/look/conversions.h"

#include <stdexcept>

namespace window {

// Applies the game's reads and writes to the Qt widgets that stand behind its control ids. An id
// has to be registered with add() before it is used, and registering it again replaces the earlier
// entry. The typed accessors go through get() to entry(), which throws for an unknown id, while
// widget() answers null instead. For a timer, registration runs on into setInterval(), so a clock
// with a positive interval is already counting when add() returns. The interval is stored beside
// the QTimer, and setInterval() keeps the two in step.
void QtOperations::add(game::ControlId id, ControlWidget widget) {
    controls_.insert_or_assign(id, widget);
    if (const auto* clock = std::get_if<ClockTimer>(&widget)) {
        clock->timer->setTimerType(Qt::PreciseTimer);
        // The entry must be in the map before this call, because setInterval() looks the timer up
        // there. The pointer clock refers to the parameter, not to the stored copy that
        // setInterval() changes.
        setInterval(game::TimerId{id}, clock->interval);
    }
}

const ControlWidget& QtOperations::entry(game::ControlId id) const {
    const auto found = controls_.find(id);
    if (found == controls_.end()) {
        throw std::out_of_range("the window has no control " + game::controlName(id));
    }
    return found->second;
}

QWidget* QtOperations::widget(game::ControlId id) const {
    const auto found = controls_.find(id);
    if (found == controls_.end()) {
        return nullptr;
    }
    return std::visit(
        [](const auto& widget) -> QWidget* {
            // The four widget pointers convert to QWidget*, but ClockTimer does not, so its case
            // has to be split off at compile time for the visitor to build.
            if constexpr (std::is_same_v<std::decay_t<decltype(widget)>, ClockTimer>) {
                return nullptr;
            } else {
                return widget;
            }
        },
        found->second);
}

// The typed ids come from the same table of kinds as the layout the widgets
// were made from, so the kind always matches.
template <typename Widget> Widget QtOperations::get(game::ControlId id) const {
    // Throws std::out_of_range from entry() for an unregistered id, and std::bad_variant_access
    // for an id registered with another kind.
    return std::get<Widget>(entry(id));
}

PictureBox* QtOperations::pictureBox(game::PictureBoxId box) const {
    return get<PictureBox*>(box);
}

QLineEdit* QtOperations::textBox(game::TextBoxId box) const {
    return get<QLineEdit*>(box);
}

Label* QtOperations::label(game::LabelId label) const {
    return get<Label*>(label);
}

QPushButton* QtOperations::button(game::ButtonId button) const {
    return get<QPushButton*>(button);
}

QTimer* QtOperations::timer(game::TimerId timer) const {
    return get<ClockTimer>(timer).timer;
}

game::Colour QtOperations::backColor(game::PictureBoxId box) const {
    return pictureBox(box)->backColor();
}

void QtOperations::setBackColor(game::PictureBoxId box, game::Colour colour) {
    pictureBox(box)->setBackColor(colour);
}

game::Picture QtOperations::picture(game::PictureBoxId box) const {
    return pictureBox(box)->picture();
}

void QtOperations::setPicture(game::PictureBoxId box, game::Picture picture) {
    pictureBox(box)->setPicture(std::move(picture));
}

// Hidden means hidden on purpose: a box in a window not yet shown still counts
// as visible.
bool QtOperations::visible(game::PictureBoxId box) const {
    return !pictureBox(box)->isHidden();
}

void QtOperations::setVisible(game::PictureBoxId box, bool visible) {
    pictureBox(box)->setVisible(visible);
}

std::string QtOperations::text(game::TextBoxId box) const {
    return toUtf8(textBox(box)->text());
}

void QtOperations::setText(game::TextBoxId box, std::string_view text) {
    textBox(box)->setText(toQString(text));
}

std::string QtOperations::caption(game::LabelId label) const {
    return toUtf8(this->label(label)->caption());
}

void QtOperations::setCaption(game::LabelId label, std::string_view caption) {
    this->label(label)->setCaption(toQString(caption));
}

int QtOperations::interval(game::TimerId timer) const {
    // Answers from the stored value, so a clock stopped with 0 reports 0.
    return get<ClockTimer>(timer).interval;
}

// Starting a running timer again counts the interval from now.
void QtOperations::setInterval(game::TimerId timer, int milliseconds) {
    // Taken by reference, so that the new interval lands in the map's own entry.
    auto& clock = std::get<ClockTimer>(controls_.at(timer));
    clock.interval = milliseconds;
    // A QTimer started with 0 would fire whenever the event loop is idle, so 0 and negative values
    // stop it instead.
    if (milliseconds > 0) {
        clock.timer->start(milliseconds);
    } else {
        clock.timer->stop();
    }
}

void QtOperations::beep() {
    bell_.ring();
}

} // namespace window
