// Delivery of the player's events to the real window.
#include "window_delivery.h"

#include "tests/support/delivery.h"
#include "window/conversions.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace window::testing {

namespace {

using namespace game::support;

// The window's inputs as a person makes them, through the driver.
class PlayedWindow {
public:
    explicit PlayedWindow(WindowDriver& driver) : driver_(driver) {}

    void pressTile(int index) { driver_.pressAt(driver_.centreOf(game::tileRowBox(index))); }
    // A release with no tile held does nothing. Otherwise the tile is let go at the very point
    // where it is held, or, for a release outside, over the centre of board cell 0.
    void releaseTile(bool inside) {
        if (const auto held = driver_.heldAt()) {
            driver_.releaseAt(inside ? *held : driver_.centreOf(game::boardCell(0)));
        }
    }
    void clickTile(int index) { driver_.click(game::tileRowBox(index)); }
    void clickCell(int cell) { driver_.click(game::boardCell(cell)); }
    void clickButton(game::ButtonId button) { driver_.click(button); }
    bool tick() { return driver_.tick(); }
    void type(game::TextBoxId box, std::string_view text) {
        const QString typed = toQString(text);
        // Text that does not come back byte for byte from its trip through QString is refused
        // before any of it is typed, so the box never gets something other than what the event
        // says.
        if (toUtf8(typed) != text) {
            throw std::invalid_argument("no keyboard types \"" + std::string{text} +
                                        "\": it is no well-formed UTF-8");
        }
        driver_.type(box, typed);
    }

private:
    // Must outlive this object. What is held is asked of the driver, not kept here, since a press
    // and its release come through two different PlayedWindow objects, one for each apply.
    WindowDriver& driver_;
};

} // namespace

void apply(const Event& event, WindowDriver& window, History& history) {
    // Checked before delivery, so a refused event reaches neither the window nor the history.
    if (window.heldAt() && !std::holds_alternative<ReleaseTile>(event)) {
        throw std::logic_error(describe(event) + " while a tile is held: release it first");
    }
    PlayedWindow played{window};
    deliver(event, window.ui(), played, history);
}

} // namespace window::testing
