// The windowless operations and event delivery.
#include "game/windowless.h"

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

bool kindHas(Kind kind, Property property) {
    switch (property) {
    case Property::BackColor:
    case Property::Picture:
    case Property::Visible:
        return kind == Kind::PictureBox;
    case Property::Text:
        return kind == Kind::TextBox;
    case Property::Caption:
        return kind == Kind::Label;
    case Property::Interval:
        return kind == Kind::Timer;
    }
    return false;
}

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

WindowlessOperations::WindowlessOperations() {
    for (const ControlLayout& row : Layout()) {
        Record record{
            .kind = row.kind, .backColor = row.back, .text = row.text, .interval = row.interval};
        if (!row.picture.empty()) {
            auto [image, added] = assets_.try_emplace(std::string{row.picture});
            if (added) {
                image->second = std::make_shared<AssetImage>(row.picture);
            }
            record.picture = image->second;
        }
        records_.emplace(row.id, std::move(record));
    }
}

const WindowlessOperations::Record& WindowlessOperations::record(ControlId id,
                                                                 Property property) const {
    const auto found = records_.find(id);
    if (found == records_.end()) {
        throw std::logic_error("the window has no control " + controlName(id));
    }
    if (!kindHas(found->second.kind, property)) {
        throw std::logic_error(controlName(id) + " has no " + std::string{propertyName(property)});
    }
    return found->second;
}

WindowlessOperations::Record& WindowlessOperations::record(ControlId id, Property property) {
    return const_cast<Record&>(std::as_const(*this).record(id, property));
}

void WindowlessOperations::log(ControlId id, Property property, std::string value) {
    effects_.push_back({Effect::Kind::Write, id, property, std::move(value)});
}

Colour WindowlessOperations::backColor(ControlId id) const {
    return record(id, Property::BackColor).backColor;
}

void WindowlessOperations::setBackColor(ControlId id, Colour colour) {
    record(id, Property::BackColor).backColor = colour;
    log(id, Property::BackColor, colourName(colour));
}

Picture WindowlessOperations::picture(ControlId id) const {
    return record(id, Property::Picture).picture;
}

void WindowlessOperations::setPicture(ControlId id, Picture picture) {
    log(id, Property::Picture, pictureName(picture));
    record(id, Property::Picture).picture = std::move(picture);
}

bool WindowlessOperations::visible(ControlId id) const {
    return record(id, Property::Visible).visible;
}

void WindowlessOperations::setVisible(ControlId id, bool visible) {
    record(id, Property::Visible).visible = visible;
    log(id, Property::Visible, visible ? "true" : "false");
}

std::string WindowlessOperations::text(ControlId id) const {
    return record(id, Property::Text).text;
}

void WindowlessOperations::setText(ControlId id, std::string_view text) {
    record(id, Property::Text).text = text;
    log(id, Property::Text, '"' + std::string{text} + '"');
}

std::string WindowlessOperations::caption(ControlId id) const {
    return record(id, Property::Caption).text;
}

void WindowlessOperations::setCaption(ControlId id, std::string_view caption) {
    record(id, Property::Caption).text = caption;
    log(id, Property::Caption, '"' + std::string{caption} + '"');
}

int WindowlessOperations::interval(ControlId id) const {
    return record(id, Property::Interval).interval;
}

void WindowlessOperations::setInterval(ControlId id, int milliseconds) {
    record(id, Property::Interval).interval = milliseconds;
    log(id, Property::Interval, std::to_string(milliseconds));
}

void WindowlessOperations::beep() {
    effects_.push_back({Effect::Kind::Beep, Form1, {}, {}});
}

Picture WindowlessOperations::asset(std::string_view name) const {
    const auto found = assets_.find(name);
    if (found == assets_.end()) {
        throw std::out_of_range("no asset " + std::string{name});
    }
    return found->second;
}

void WindowlessOperations::typeInto(ControlId textBox, std::string_view text) {
    record(textBox, Property::Text).text = text;
}

int WindowlessOperations::beeps() const {
    return static_cast<int>(std::count_if(effects_.begin(), effects_.end(), [](const Effect& e) {
        return e.kind == Effect::Kind::Beep;
    }));
}

WindowlessGame::WindowlessGame() : form_(ui_) {
    Form1_Load(form_);
}

void WindowlessGame::pressTile(int index) {
    if (index != SelectionBox) {
        requireRange(index, 0, TileCount - 1, "tile");
    }
    pressedTile_ = index;
    Picture2_MouseDown(form_, index);
}

void WindowlessGame::releaseTile(bool inside) {
    const auto pressed = std::exchange(pressedTile_, std::nullopt);
    if (pressed && inside) {
        Picture2_Click(form_, *pressed);
    }
}

void WindowlessGame::clickTile(int index) {
    pressTile(index);
    releaseTile(true);
}

void WindowlessGame::clickCell(int cell) {
    requireRange(cell, 0, CellCount - 1, "board cell");
    if (!ui_.visible(Picture3(cell))) {
        Picture1_Click(form_, cell);
    }
}

void WindowlessGame::clickButton(ControlId button) {
    if (button == Command1) {
        Command1_Click(form_);
    } else if (button == Command2) {
        Command2_Click(form_);
    } else if (button == Command3) {
        Command3_Click(form_);
    } else if (button == Command4) {
        Command4_Click(form_);
    } else {
        throw std::invalid_argument(controlName(button) + " is not a button");
    }
}

bool WindowlessGame::tick() {
    if (ui_.interval(Timer1) <= 0) {
        return false;
    }
    Timer1_Timer(form_);
    return true;
}

void WindowlessGame::type(ControlId textBox, std::string_view text) {
    ui_.typeInto(textBox, text);
}

} // namespace game
