// The windowless operations and event delivery.
#include "game/windowless.h"

#include "game/events.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace game {

namespace {

// Keeps its own copy of the name, so the view assetName() returns stays valid as long as the image
// lives.
class AssetImage final : public Image {
public:
    explicit AssetImage(std::string_view name) : name_(name) {}
    [[nodiscard]] std::string_view assetName() const override { return name_; }

private:
    std::string name_;
};

// Both bounds belong to the range. With 0 and 15, a board cell of 16 throws "board cell 16 is not
// on the window".
void requireRange(int value, int first, int last, const char* what) {
    if (value < first || value > last) {
        throw std::out_of_range(std::string{what} + " " + std::to_string(value) +
                                " is not on the window");
    }
}

} // namespace

std::string Effect::describe() const {
    if (kind == Kind::Beep) {
        return "beep";
    }
    return propertyPath(id, property) + " = " + value;
}

WindowlessOperations::WindowlessOperations()
    : Operations(WindowState([](std::string_view asset) -> Picture {
                     return std::make_shared<AssetImage>(asset);
                 }),
                 log_) {}

// The value arrives already formatted as text. Writes are appended in the order made, and one that
// repeats an earlier value is kept too.
void EffectLog::log(ControlId id, Property property, std::string value) {
    effects_.push_back({Effect::Kind::Write, id, property, std::move(value)});
}

void EffectLog::showBackColor(PictureBoxId box, Colour colour) {
    log(box, Property::BackColor, colourName(colour));
}

void EffectLog::showPicture(PictureBoxId box, const Picture& picture) {
    log(box, Property::Picture, pictureName(picture));
}

void EffectLog::showVisible(PictureBoxId box, bool visible) {
    log(box, Property::Visible, visible ? "true" : "false");
}

void EffectLog::showText(TextBoxId box, std::string_view text) {
    // The quotes keep an empty text and leading spaces visible in the description.
    log(box, Property::Text, '"' + std::string{text} + '"');
}

void EffectLog::showCaption(LabelId label, std::string_view caption) {
    log(label, Property::Caption, '"' + std::string{caption} + '"');
}

void EffectLog::showInterval(TimerId timer, int milliseconds) {
    log(timer, Property::Interval, std::to_string(milliseconds));
}

void EffectLog::beep() {
    // A beep belongs to no control: the window and the empty property only fill the fields, and
    // describe() does not read them.
    effects_.push_back({Effect::Kind::Beep, TheWindow, {}, {}});
}

int EffectLog::beeps() const {
    return static_cast<int>(std::count_if(effects_.begin(), effects_.end(), [](const Effect& e) {
        return e.kind == Effect::Kind::Beep;
    }));
}

// ui_ is declared before game_, so it exists when game_ is built on it. Load runs in here, so
// whatever it writes is already in the log when a test gets the game.
WindowlessGame::WindowlessGame() : game_(ui_) {
    deliver(game_, TheWindow, Event::Load);
}

void WindowlessGame::pressTile(int index) {
    // SelectionBoxIndex lies outside the tiles' range and is let past the check.
    if (index != SelectionBoxIndex) {
        requireRange(index, 0, TileCount - 1, "tile");
    }
    // A second press without a release replaces the first, while an index that is refused leaves
    // the earlier press as it was.
    pressedTile_ = index;
    deliver(game_, tileRowBox(index), Event::Press);
}

void WindowlessGame::releaseTile(bool inside) {
    // The press is forgotten wherever the release falls, so a second release raises no click.
    const auto pressed = std::exchange(pressedTile_, std::nullopt);
    if (pressed && inside) {
        deliver(game_, tileRowBox(*pressed), Event::Click);
    }
}

void WindowlessGame::clickTile(int index) {
    pressTile(index);
    releaseTile(true);
}

void WindowlessGame::clickCell(int cell) {
    // Checked before the answer cell is looked up, so a stray cell is reported as a board cell.
    requireRange(cell, 0, CellCount - 1, "board cell");
    if (!ui_.visible(answerCell(cell))) {
        deliver(game_, boardCell(cell), Event::Click);
    }
}

void WindowlessGame::clickButton(ButtonId button) {
    deliver(game_, button, Event::Click);
}

bool WindowlessGame::tick() {
    if (ui_.interval(Clock) <= 0) {
        return false;
    }
    return deliver(game_, Clock, Event::Tick);
}

void WindowlessGame::type(TextBoxId box, std::string_view text) {
    ui_.typeInto(box, text);
}

} // namespace game
