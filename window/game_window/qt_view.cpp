// Each write of the game's applied to its widget, and the beep.
#include "window/game_window/qt_view.h"

#include "window/look/conversions.h"

#include <stdexcept>

namespace window {

// Keeps a map from control id to widget and pushes the game's changes into it. An id must have
// gone through add() before a show method is called for it, since those methods reach their widget
// through get() and entry(), which throws for an unknown id. Adding an id again replaces its
// widget. For a timer, add() sets precise timing but does not start it; showInterval() does that
// on a positive value.
void QtView::add(game::ControlId id, ControlWidget widget) {
    controls_.insert_or_assign(id, widget);
    if (const auto* clock = std::get_if<QTimer*>(&widget)) {
        (*clock)->setTimerType(Qt::PreciseTimer);
    }
}

const ControlWidget& QtView::entry(game::ControlId id) const {
    const auto found = controls_.find(id);
    if (found == controls_.end()) {
        throw std::out_of_range("the window has no control " + game::controlName(id));
    }
    return found->second;
}

QWidget* QtView::widget(game::ControlId id) const {
    // Looks the id up itself rather than through entry(), so that an unregistered id gives null
    // and not an exception.
    const auto found = controls_.find(id);
    if (found == controls_.end()) {
        return nullptr;
    }
    return std::visit(
        [](const auto& widget) -> QWidget* {
            // A QTimer is a QObject but not a QWidget, so the other branch would not compile for
            // it.
            if constexpr (std::is_same_v<std::decay_t<decltype(widget)>, QTimer*>) {
                return nullptr;
            } else {
                return widget;
            }
        },
        found->second);
}

// The typed ids come from the same table of kinds as the layout the widgets
// were made from, so the kind always matches.
template <typename Widget> Widget QtView::get(game::ControlId id) const {
    // An id registered with another kind of widget makes std::get throw std::bad_variant_access.
    return std::get<Widget>(entry(id));
}

PictureBox* QtView::pictureBox(game::PictureBoxId box) const {
    return get<PictureBox*>(box);
}

QLineEdit* QtView::textBox(game::TextBoxId box) const {
    return get<QLineEdit*>(box);
}

Label* QtView::label(game::LabelId label) const {
    return get<Label*>(label);
}

QPushButton* QtView::button(game::ButtonId button) const {
    return get<QPushButton*>(button);
}

QTimer* QtView::timer(game::TimerId timer) const {
    return get<QTimer*>(timer);
}

void QtView::showBackColor(game::PictureBoxId box, game::Colour colour) {
    pictureBox(box)->setBackColor(colour);
}

void QtView::showPicture(game::PictureBoxId box, const game::Picture& picture) {
    pictureBox(box)->setPicture(picture);
}

void QtView::showVisible(game::PictureBoxId box, bool visible) {
    pictureBox(box)->setVisible(visible);
}

void QtView::showText(game::TextBoxId box, std::string_view text) {
    textBox(box)->setText(toQString(text));
}

void QtView::showCaption(game::LabelId label, std::string_view caption) {
    this->label(label)->setCaption(toQString(caption));
}

// Starting a running timer again counts the interval from now.
void QtView::showInterval(game::TimerId timer, int milliseconds) {
    // Zero has to stop the clock here: QTimer would take a 0 interval as a request to fire
    // whenever the event loop is idle.
    if (milliseconds > 0) {
        this->timer(timer)->start(milliseconds);
    } else {
        this->timer(timer)->stop();
    }
}

void QtView::beep() {
    bell_.ring();
}

} // namespace window
