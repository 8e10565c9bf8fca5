// The one interface through which the game reads and writes the window.
#pragma once

#include "game/colour.h"
#include "game/controls.h"
#include "game/picture.h"

#include <string>
#include <string_view>

namespace game {

// Every property the handlers touch, each on the kind of control that has it,
// and the beep. Implemented on real widgets by the window and, without any
// window, by WindowlessOperations. Reads return the value last written, else the
// layout's value; writes take effect at once.
class Operations {
public:
    Operations() = default;
    Operations(const Operations&) = delete;
    Operations& operator=(const Operations&) = delete;
    Operations(Operations&&) = delete;
    Operations& operator=(Operations&&) = delete;
    virtual ~Operations() = default;

    [[nodiscard]] virtual Colour backColor(PictureBoxId box) const = 0;
    virtual void setBackColor(PictureBoxId box, Colour colour) = 0;

    // The empty picture always holds the empty picture.
    [[nodiscard]] virtual Picture picture(PictureBoxId box) const = 0;
    virtual void setPicture(PictureBoxId box, Picture picture) = 0;

    // A shown answer cell covers its board cell and takes its clicks.
    [[nodiscard]] virtual bool visible(PictureBoxId box) const = 0;
    virtual void setVisible(PictureBoxId box, bool visible) = 0;

    // The text as shown, including what the player typed.
    [[nodiscard]] virtual std::string text(TextBoxId box) const = 0;
    virtual void setText(TextBoxId box, std::string_view text) = 0;

    [[nodiscard]] virtual std::string caption(LabelId label) const = 0;
    virtual void setCaption(LabelId label, std::string_view caption) = 0;

    // 0 stops the timer; n > 0 brings a tick about every n ms from this write.
    [[nodiscard]] virtual int interval(TimerId timer) const = 0;
    virtual void setInterval(TimerId timer, int milliseconds) = 0;

    // A short system sound; returns at once.
    virtual void beep() = 0;
};

} // namespace game
