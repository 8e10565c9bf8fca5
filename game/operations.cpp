// The operations: each write made on the state, then shown.
#include "game/operations.h"

#include <utility>

namespace game {

void Operations::setBackColor(PictureBoxId box, Colour colour) {
    state_.setBackColor(box, colour);
    view_.showBackColor(box, colour);
}

// The move leaves the parameter empty, so the view is handed the picture read back from the state.
void Operations::setPicture(PictureBoxId box, Picture picture) {
    state_.setPicture(box, std::move(picture));
    view_.showPicture(box, state_.picture(box));
}

void Operations::setVisible(PictureBoxId box, bool visible) {
    state_.setVisible(box, visible);
    view_.showVisible(box, visible);
}

// Unlike typed(), this also tells the view, since the new text is not yet on the screen.
void Operations::setText(TextBoxId box, std::string_view text) {
    state_.setText(box, text);
    view_.showText(box, state_.text(box));
}

void Operations::setCaption(LabelId label, std::string_view caption) {
    state_.setCaption(label, caption);
    view_.showCaption(label, state_.caption(label));
}

// An unchanged interval is still passed on, because the view counts its ticks from the latest
// write.
void Operations::setInterval(TimerId timer, int milliseconds) {
    state_.setInterval(timer, milliseconds);
    view_.showInterval(timer, milliseconds);
}

} // namespace game
