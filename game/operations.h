// The one interface through which the game reads and writes the window, and the view that shows
// each write.
#pragma once

#include "game/colour.h"
#include "game/controls.h"
#include "game/picture.h"
#include "game/window_state.h"

#include <string>
#include <string_view>

namespace game {

// What shows the window's state: told of each write once it is made, and asked
// to beep. The Qt window applies each write to its widget; the windowless game
// records them.
class View {
public:
    View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    View(View&&) = delete;
    View& operator=(View&&) = delete;
    virtual ~View() = default;

    virtual void showBackColor(PictureBoxId box, Colour colour) = 0;
    virtual void showPicture(PictureBoxId box, const Picture& picture) = 0;
    virtual void showVisible(PictureBoxId box, bool visible) = 0;
    virtual void showText(TextBoxId box, std::string_view text) = 0;
    virtual void showCaption(LabelId label, std::string_view caption) = 0;
    // 0 stops the timer; n > 0 brings a tick about every n ms from this write.
    virtual void showInterval(TimerId timer, int milliseconds) = 0;
    // A short system sound; returns at once.
    virtual void beep() = 0;
};

// Every property the handlers touch, each on the kind of control that has it,
// and the beep. Reads come from the window's state and never reach the view;
// each write changes the state, then the view shows it.
class Operations {
public:
    // The view must outlive the operations; it is told nothing until the first write.
    Operations(WindowState initial, View& view) : state_(std::move(initial)), view_(view) {}
    Operations(const Operations&) = delete;
    Operations& operator=(const Operations&) = delete;
    Operations(Operations&&) = delete;
    Operations& operator=(Operations&&) = delete;
    ~Operations() = default;

    [[nodiscard]] Colour backColor(PictureBoxId box) const { return state_.backColor(box); }
    void setBackColor(PictureBoxId box, Colour colour);

    [[nodiscard]] Picture picture(PictureBoxId box) const { return state_.picture(box); }
    void setPicture(PictureBoxId box, Picture picture);

    // A shown answer cell covers its board cell and takes its clicks.
    [[nodiscard]] bool visible(PictureBoxId box) const { return state_.visible(box); }
    void setVisible(PictureBoxId box, bool visible);

    // The text as shown, including what the player typed.
    [[nodiscard]] std::string text(TextBoxId box) const { return state_.text(box); }
    void setText(TextBoxId box, std::string_view text);

    [[nodiscard]] std::string caption(LabelId label) const { return state_.caption(label); }
    void setCaption(LabelId label, std::string_view caption);

    [[nodiscard]] int interval(TimerId timer) const { return state_.interval(timer); }
    void setInterval(TimerId timer, int milliseconds);

    void beep() { view_.beep(); }

    // The whole state, for whatever reads what the window shows.
    [[nodiscard]] const WindowState& state() const { return state_; }

    // What the player typed into a text box: already on the screen, so the view
    // is not told, and no write of the game's.
    void typed(TextBoxId box, std::string_view text) { state_.setText(box, text); }

private:
    WindowState state_;
    View& view_;
};

} // namespace game
