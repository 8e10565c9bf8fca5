// The window's state, built from the layout table.
#include "game/window_state.h"

#include "game/layout.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace game {

namespace {

// Slot 0 for a single control, 1 + index for a member of an array.
std::size_t memberSlot(int index) {
    return index == ControlId::NotAnArray ? 0 : static_cast<std::size_t>(index) + 1;
}

} // namespace

// Each layout row becomes one record, and slots_ remembers where it went. Visibility is not taken
// from the row: each record starts visible.
WindowState::WindowState(const PictureMaker& makePicture) {
    for (const ControlLayout& row : layout()) {
        Record record{.backColor = row.back, .text = row.text, .interval = row.interval};
        if (!row.picture.empty()) {
            // Rows that name the same asset get the picture made for the first of them.
            auto known = std::find_if(assets_.begin(), assets_.end(), [&](const auto& asset) {
                return asset.first == row.picture;
            });
            if (known == assets_.end()) {
                assets_.emplace_back(row.picture, makePicture(row.picture));
                // emplace_back may move the vector's elements, so the iterator is taken afresh.
                known = std::prev(assets_.end());
            }
            record.picture = known->second;
        }
        auto& slots = slots_.at(static_cast<std::size_t>(row.id.control));
        const std::size_t at = memberSlot(row.id.index);
        // New slots are filled with -1, so members not yet laid out read as absent: if member 3
        // comes first, it takes slot 4 and slots 0 to 3 hold -1.
        if (slots.size() <= at) {
            slots.resize(at + 1, -1);
        }
        // The size before push_back is the index the record is about to get.
        slots[at] = static_cast<int>(records_.size());
        records_.push_back(std::move(record));
    }
}

const WindowState::Record& WindowState::record(ControlId id) const {
    const auto& slots = slots_.at(static_cast<std::size_t>(id.control));
    // An index below NotAnArray is no slot at all; slots.size() makes the next test refuse it.
    const std::size_t at = id.index < ControlId::NotAnArray ? slots.size() : memberSlot(id.index);
    if (at >= slots.size() || slots[at] < 0) {
        throw std::out_of_range("the window has no control " + controlName(id));
    }
    return records_[static_cast<std::size_t>(slots[at])];
}

WindowState::Record& WindowState::record(ControlId id) {
    // as_const selects the const overload; without it this function would call itself without end.
    // Casting const away is sound because this object is not const here.
    return const_cast<Record&>(std::as_const(*this).record(id));
}

int WindowState::pieceIn(PictureBoxId box) const {
    const Colour colour = backColor(box);
    // Compares with the colours the tiles have now, from tile 0 up, so the first match wins.
    for (int t = 0; t < TileCount; ++t) {
        if (backColor(tile(t)) == colour) {
            return t;
        }
    }
    return -1;
}

const Picture& WindowState::asset(std::string_view name) const {
    const auto found = std::find_if(assets_.begin(), assets_.end(),
                                    [&](const auto& asset) { return asset.first == name; });
    if (found == assets_.end()) {
        throw std::out_of_range("the layout has no picture " + std::string{name});
    }
    return found->second;
}

} // namespace game
