// The one interface through which the game reads and writes the window.
#pragma once

#include "game/colour.h"
#include "game/controls.h"
#include "game/picture.h"

#include <string>
#include <string_view>

namespace game {

// Every property the handlers touch, addressed by control name and index, and
// the beep. Implemented on real widgets by the window and, without any window,
// by WindowlessOperations. Reads return the value last written, else the
// layout's value; writes take effect at once.
class Operations {
public:
    Operations() = default;
    Operations(const Operations&) = delete;
    Operations& operator=(const Operations&) = delete;
    Operations(Operations&&) = delete;
    Operations& operator=(Operations&&) = delete;
    virtual ~Operations() = default;

    [[nodiscard]] virtual Colour backColor(ControlId id) const = 0;
    virtual void setBackColor(ControlId id, Colour colour) = 0;

    // Picture5 always holds the empty picture.
    [[nodiscard]] virtual Picture picture(ControlId id) const = 0;
    virtual void setPicture(ControlId id, Picture picture) = 0;

    // A shown answer cell covers its board cell and takes its clicks.
    [[nodiscard]] virtual bool visible(ControlId id) const = 0;
    virtual void setVisible(ControlId id, bool visible) = 0;

    // Text boxes: the text as shown, including what the player typed.
    [[nodiscard]] virtual std::string text(ControlId id) const = 0;
    virtual void setText(ControlId id, std::string_view text) = 0;

    [[nodiscard]] virtual std::string caption(ControlId id) const = 0;
    virtual void setCaption(ControlId id, std::string_view caption) = 0;

    // 0 stops the timer; n > 0 brings a tick about every n ms from this write.
    [[nodiscard]] virtual int interval(ControlId id) const = 0;
    virtual void setInterval(ControlId id, int milliseconds) = 0;

    // A short system sound; returns at once.
    virtual void beep() = 0;
};

} // namespace game
