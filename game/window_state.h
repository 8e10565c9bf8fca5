// The window's state as a plain value: every control property the handlers read or write.
#pragma once

#include "game/colour.h"
#include "game/controls.h"
#include "game/picture.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Each control's properties, starting at its layout values. The game reads and
// writes nothing else; a view shows it (operations.h), and whatever wants to
// know what the window shows reads it here rather than off a widget. A copy is a
// snapshot: the before and after of an input are two of them.
//
// A control the window lacks (board cell 16) throws std::out_of_range, so a
// caller that strays shows up in tests instead of reading some other control.
class WindowState {
public:
    // The picture of each asset the layout names ("owl"); called once per asset.
    using PictureMaker = std::function<Picture(std::string_view asset)>;

    explicit WindowState(const PictureMaker& makePicture);

    [[nodiscard]] Colour backColor(PictureBoxId box) const { return record(box).backColor; }
    void setBackColor(PictureBoxId box, Colour colour) { record(box).backColor = colour; }
    // The empty picture always holds the empty picture.
    [[nodiscard]] const Picture& picture(PictureBoxId box) const { return record(box).picture; }
    void setPicture(PictureBoxId box, Picture picture) { record(box).picture = std::move(picture); }
    [[nodiscard]] bool visible(PictureBoxId box) const { return record(box).visible; }
    void setVisible(PictureBoxId box, bool visible) { record(box).visible = visible; }
    // What the box holds, what the player typed included.
    [[nodiscard]] const std::string& text(TextBoxId box) const { return record(box).text; }
    void setText(TextBoxId box, std::string_view text) { record(box).text = text; }
    [[nodiscard]] const std::string& caption(LabelId label) const { return record(label).text; }
    void setCaption(LabelId label, std::string_view caption) { record(label).text = caption; }
    // 0 while the timer is stopped.
    [[nodiscard]] int interval(TimerId timer) const { return record(timer).interval; }
    void setInterval(TimerId timer, int milliseconds) { record(timer).interval = milliseconds; }

    // Whether the answer cells show over the board. They start shown, and the
    // answer and set buttons show or hide all sixteen alike, so any one tells;
    // every reader asks here, so that all of them ask the same one.
    [[nodiscard]] bool answerShown() const { return visible(answerCell(0)); }

    // The tile 0 to 3 whose piece a box holds, told by its colour as the game
    // tells pieces apart; -1 for a box holding none (an empty or unset cell).
    [[nodiscard]] int pieceIn(PictureBoxId box) const;

    // The picture the layout gives an asset ("owl"); throws std::out_of_range for an
    // asset the layout does not use.
    [[nodiscard]] const Picture& asset(std::string_view name) const;

    friend bool operator==(const WindowState&, const WindowState&) = default;

private:
    struct Record {
        Colour backColor = DefaultColour;
        Picture picture{};
        bool visible = true;
        // The text of a text box, or the caption of a label.
        std::string text;
        int interval = 0;

        friend bool operator==(const Record&, const Record&) = default;
    };

    [[nodiscard]] const Record& record(ControlId id) const;
    Record& record(ControlId id);

    // The records, and per control the record of each member: slot 0 for a single
    // control, 1 + index for a member of an array; -1 where the window has none.
    std::vector<Record> records_;
    std::array<std::vector<int>, ControlCount> slots_;
    std::vector<std::pair<std::string, Picture>> assets_;
};

} // namespace game
