// Delivery of the player's actions to the real window.
#include "tests/support/window/play_window.h"

#include "tests/support/game/play.h"
#include "window/look/conversions.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace window::testing {

namespace {

using namespace game::support;

// The window's inputs as a person makes them, through the driver: by mouse, or
// by keyboard where a keyboard turn counter is given.
class PlayedWindow {
public:
    explicit PlayedWindow(WindowDriver& driver, int* keyboardTurn = nullptr)
        : driver_(driver), keyboardTurn_(keyboardTurn) {}

    void pressTile(int index) { driver_.pressAt(driver_.centreOf(game::tileRowBox(index))); }
    void releaseTile(bool inside) {
        // With nothing held, no event is sent. Inside lets go at the very point of the press.
        if (const auto held = driver_.heldAt()) {
            driver_.releaseAt(inside ? *held : driver_.centreOf(game::boardCell(0)));
        }
    }
    void clickTile(int index) {
        if (keyboardTurn_ == nullptr) {
            // The selection box has no digit, and with its test first it uses up no turn here. The
            // cell that takes the digit lies on the board's diagonal: tile 2 gives cell 10 and key
            // 3.
            driver_.click(game::tileRowBox(index));
        } else if (index != game::SelectionBoxIndex && nextTurn() % 2 == 0) {
            // The digit chooses the tile while a board cell has the focus.
            focusAndPress(game::boardCell(index * 5), digitKey(index));
        } else {
            focusAndPress(game::tileRowBox(index), pressKey());
        }
    }
    void clickCell(int cell) {
        if (keyboardTurn_ == nullptr) {
            driver_.click(game::boardCell(cell));
        } else {
            focusAndPress(game::boardCell(cell), pressKey());
        }
    }
    void clickButton(game::ButtonId button) {
        if (keyboardTurn_ == nullptr) {
            driver_.click(button);
        } else {
            focusAndPress(button, pressKey());
        }
    }
    bool tick() { return driver_.tick(); }
    void type(game::TextBoxId box, std::string_view text) {
        const QString typed = toQString(text);
        // Bytes that are not UTF-8 do not survive the way to QString and back, so the comparison
        // finds them before the box is touched.
        if (toUtf8(typed) != text) {
            throw std::invalid_argument("no keyboard types \"" + std::string{text} +
                                        "\": it is no well-formed UTF-8");
        }
        driver_.type(box, typed);
    }

private:
    // Only the keyboard paths may call this, as the mouse player's counter is null.
    int nextTurn() { return (*keyboardTurn_)++; }
    Qt::Key pressKey() { return nextTurn() % 2 == 0 ? Qt::Key_Space : Qt::Key_Return; }
    // Qt's digit keys follow one another, so tiles 0 to 3 give Key_1 to Key_4.
    static Qt::Key digitKey(int tile) { return static_cast<Qt::Key>(Qt::Key_1 + tile); }

    void focusAndPress(game::ControlId control, Qt::Key key) {
        // The key goes to the window and lands on whatever has the focus, so the focus must move
        // first.
        driver_.mainWindow().control(control)->setFocus(Qt::TabFocusReason);
        driver_.pressKey(key);
    }

    WindowDriver& driver_;
    // Borrowed from KeyboardHands, so that the turns run on from one action to the next.
    int* keyboardTurn_;
};

} // namespace

void play(const Action& action, WindowDriver& window, History& history) {
    // Checked before anything is sent or noted, so a refused action leaves the history as it was.
    if (window.heldAt() && !std::holds_alternative<ReleaseTile>(action)) {
        throw std::logic_error(describe(action) + " while a tile is held: release it first");
    }
    PlayedWindow played{window};
    game::support::play(action, window.ui(), played, history);
}

void KeyboardHands::play(const Action& action, WindowDriver& window, History& history) {
    if (window.heldAt() && !std::holds_alternative<ReleaseTile>(action)) {
        throw std::logic_error(describe(action) + " while a tile is held: release it first");
    }
    PlayedWindow played{window, &turn_};
    // The qualified name is needed: a plain play here would find this member function.
    game::support::play(action, window.ui(), played, history);
}

} // namespace window::testing
