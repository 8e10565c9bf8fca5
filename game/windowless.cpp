// The windowless operations and event delivery.
#include "game/windowless.h"

#include "game/events.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace game {

namespace {

class AssetImage final : public Image {
public:
    explicit AssetImage(std::string_view name) : name_(name) {}
    [[nodiscard]] std::string_view assetName() const override { return name_; }

private:
    std::string name_;
};

void requireRange(int value, int first, int last, const char* what) {
    if (value < first || value > last) {
        throw std::out_of_range(std::string{what} + " " + std::to_string(value) +
                                " is not on the window");
    }
}

// Slot 0 for a single control, 1 + index for a member of an array.
std::size_t memberSlot(int index) {
    return index == ControlId::NotAnArray ? 0 : static_cast<std::size_t>(index) + 1;
}

} // namespace

std::string Effect::describe() const {
    if (kind == Kind::Beep) {
        return "beep";
    }
    return propertyPath(id, property) + " = " + value;
}

WindowlessOperations::WindowlessOperations() {
    for (const ControlLayout& row : layout()) {
        Record record{.backColor = row.back, .text = row.text, .interval = row.interval};
        if (!row.picture.empty()) {
            auto [image, added] = assets_.try_emplace(std::string{row.picture});
            if (added) {
                image->second = std::make_shared<AssetImage>(row.picture);
            }
            record.picture = image->second;
        }
        auto& slots = slots_.at(static_cast<std::size_t>(row.id.control));
        const std::size_t at = memberSlot(row.id.index);
        if (slots.size() <= at) {
            slots.resize(at + 1, -1);
        }
        slots[at] = static_cast<int>(records_.size());
        records_.push_back(std::move(record));
    }
}

const WindowlessOperations::Record& WindowlessOperations::record(ControlId id) const {
    const auto& slots = slots_.at(static_cast<std::size_t>(id.control));
    const std::size_t at = id.index < ControlId::NotAnArray ? slots.size() : memberSlot(id.index);
    if (at >= slots.size() || slots[at] < 0) {
        throw std::out_of_range("the window has no control " + controlName(id));
    }
    return records_[static_cast<std::size_t>(slots[at])];
}

WindowlessOperations::Record& WindowlessOperations::record(ControlId id) {
    return const_cast<Record&>(std::as_const(*this).record(id));
}

void WindowlessOperations::log(ControlId id, Property property, std::string value) {
    effects_.push_back({Effect::Kind::Write, id, property, std::move(value)});
}

Colour WindowlessOperations::backColor(PictureBoxId box) const {
    return record(box).backColor;
}

void WindowlessOperations::setBackColor(PictureBoxId box, Colour colour) {
    record(box).backColor = colour;
    log(box, Property::BackColor, colourName(colour));
}

Picture WindowlessOperations::picture(PictureBoxId box) const {
    return record(box).picture;
}

void WindowlessOperations::setPicture(PictureBoxId box, Picture picture) {
    Record& target = record(box);
    log(box, Property::Picture, pictureName(picture));
    target.picture = std::move(picture);
}

bool WindowlessOperations::visible(PictureBoxId box) const {
    return record(box).visible;
}

void WindowlessOperations::setVisible(PictureBoxId box, bool visible) {
    record(box).visible = visible;
    log(box, Property::Visible, visible ? "true" : "false");
}

std::string WindowlessOperations::text(TextBoxId box) const {
    return record(box).text;
}

void WindowlessOperations::setText(TextBoxId box, std::string_view text) {
    record(box).text = text;
    log(box, Property::Text, '"' + std::string{text} + '"');
}

std::string WindowlessOperations::caption(LabelId label) const {
    return record(label).text;
}

void WindowlessOperations::setCaption(LabelId label, std::string_view caption) {
    record(label).text = caption;
    log(label, Property::Caption, '"' + std::string{caption} + '"');
}

int WindowlessOperations::interval(TimerId timer) const {
    return record(timer).interval;
}

void WindowlessOperations::setInterval(TimerId timer, int milliseconds) {
    record(timer).interval = milliseconds;
    log(timer, Property::Interval, std::to_string(milliseconds));
}

void WindowlessOperations::beep() {
    effects_.push_back({Effect::Kind::Beep, TheWindow, {}, {}});
}

Picture WindowlessOperations::asset(std::string_view name) const {
    const auto found = assets_.find(name);
    if (found == assets_.end()) {
        throw std::out_of_range("no asset " + std::string{name});
    }
    return found->second;
}

void WindowlessOperations::typeInto(TextBoxId box, std::string_view text) {
    record(box).text = text;
}

int WindowlessOperations::beeps() const {
    return static_cast<int>(std::count_if(effects_.begin(), effects_.end(), [](const Effect& e) {
        return e.kind == Effect::Kind::Beep;
    }));
}

WindowlessGame::WindowlessGame() : game_(ui_) {
    deliver(game_, TheWindow, Event::Load);
}

void WindowlessGame::pressTile(int index) {
    if (index != SelectionBoxIndex) {
        requireRange(index, 0, TileCount - 1, "tile");
    }
    pressedTile_ = index;
    deliver(game_, tileRowBox(index), Event::Press);
}

void WindowlessGame::releaseTile(bool inside) {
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
