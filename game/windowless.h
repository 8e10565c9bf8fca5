// The game without a window: a record of every control's properties that
// remembers each write and beep, and delivers the player's actions as events.
#pragma once

#include "game/game.h"
#include "game/layout.h"
#include "game/operations.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One write or beep, as the handlers made it: "Picture1(7).BackColor = 0x000000FF".
struct Effect {
    enum class Kind : std::uint8_t { Write, Beep };
    Kind kind = Kind::Write;
    ControlId id;
    Property property = Property::Text;
    std::string value;

    [[nodiscard]] std::string describe() const;
};

// The operations on a plain record of properties, each starting at its layout
// value. Using a property that the control's kind lacks (the Text of a picture
// box) throws std::logic_error, so a handler that strays shows up in tests.
class WindowlessOperations final : public Operations {
public:
    WindowlessOperations();

    [[nodiscard]] Colour backColor(ControlId id) const override;
    void setBackColor(ControlId id, Colour colour) override;
    [[nodiscard]] Picture picture(ControlId id) const override;
    void setPicture(ControlId id, Picture picture) override;
    [[nodiscard]] bool visible(ControlId id) const override;
    void setVisible(ControlId id, bool visible) override;
    [[nodiscard]] std::string text(ControlId id) const override;
    void setText(ControlId id, std::string_view text) override;
    [[nodiscard]] std::string caption(ControlId id) const override;
    void setCaption(ControlId id, std::string_view caption) override;
    [[nodiscard]] int interval(ControlId id) const override;
    void setInterval(ControlId id, int milliseconds) override;
    void beep() override;

    // The image made for an asset ("owl"): the one the layout puts on its tile.
    [[nodiscard]] Picture asset(std::string_view name) const;

    // What the player types: it changes the text, and is no effect of the game's.
    void typeInto(ControlId textBox, std::string_view text);

    // Every write and beep since creation or the last clearEffects().
    [[nodiscard]] const std::vector<Effect>& effects() const { return effects_; }
    void clearEffects() { effects_.clear(); }
    [[nodiscard]] int beeps() const;

private:
    struct Record {
        Kind kind = Kind::Label;
        Colour backColor = DefaultColour;
        Picture picture{};
        bool visible = true;
        std::string text;
        int interval = 0;
    };

    [[nodiscard]] const Record& record(ControlId id, Property property) const;
    Record& record(ControlId id, Property property);
    void log(ControlId id, Property property, std::string value);

    std::map<ControlId, Record> records_;
    std::map<std::string, Picture, std::less<>> assets_;
    std::vector<Effect> effects_;
};

// The windowless game as a player meets it: created and loaded like the window,
// and driven by the same presses, clicks and ticks, delivered as the window
// delivers them.
class WindowlessGame {
public:
    // Creates the controls at their layout values and runs Form1's Load.
    WindowlessGame();

    // A press on Picture2(index), 0 to 3 or 9: MouseDown now, the click on release.
    void pressTile(int index);
    // Releases the pressed tile: inside it raises its Click, elsewhere nothing.
    void releaseTile(bool inside);
    // Press and release inside.
    void clickTile(int index);
    // A click on board cell 0 to 15. A shown answer cell lies over the cell and
    // takes the click; it has no handler, so the click then does nothing.
    void clickCell(int cell);
    // A click on Command1 to Command4.
    void clickButton(ControlId button);
    // One tick of Timer1, if it runs; returns whether a tick was delivered.
    bool tick();
    // The player types into a text box, replacing what it holds.
    void type(ControlId textBox, std::string_view text);

    WindowlessOperations& ui() { return ui_; }
    [[nodiscard]] const WindowlessOperations& ui() const { return ui_; }
    Form& form() { return form_; }
    [[nodiscard]] const Form& form() const { return form_; }

private:
    WindowlessOperations ui_;
    Form form_;
    std::optional<int> pressedTile_;
};

} // namespace game
