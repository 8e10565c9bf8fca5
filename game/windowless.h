// The game without a window: a record of every control's properties that
// remembers each write and beep, and delivers the player's actions as events.
#pragma once

#include "game/game.h"
#include "game/layout.h"
#include "game/operations.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One write or beep, as the handlers made it: "board cell 7 background = 0x000000FF".
struct Effect {
    enum class Kind : std::uint8_t { Write, Beep };
    Kind kind = Kind::Write;
    ControlId id;
    Property property = Property::Text;
    std::string value;

    [[nodiscard]] std::string describe() const;
};

// The operations on a plain record of properties, each starting at its layout
// value. A control the window lacks (board cell 16) throws std::out_of_range,
// so a handler that strays shows up in tests.
class WindowlessOperations final : public Operations {
public:
    WindowlessOperations();

    [[nodiscard]] Colour backColor(PictureBoxId box) const override;
    void setBackColor(PictureBoxId box, Colour colour) override;
    [[nodiscard]] Picture picture(PictureBoxId box) const override;
    void setPicture(PictureBoxId box, Picture picture) override;
    [[nodiscard]] bool visible(PictureBoxId box) const override;
    void setVisible(PictureBoxId box, bool visible) override;
    [[nodiscard]] std::string text(TextBoxId box) const override;
    void setText(TextBoxId box, std::string_view text) override;
    [[nodiscard]] std::string caption(LabelId label) const override;
    void setCaption(LabelId label, std::string_view caption) override;
    [[nodiscard]] int interval(TimerId timer) const override;
    void setInterval(TimerId timer, int milliseconds) override;
    void beep() override;

    // The image made for an asset ("owl"): the one the layout puts on its tile.
    [[nodiscard]] Picture asset(std::string_view name) const;

    // What the player types: it changes the text, and is no effect of the game's.
    void typeInto(TextBoxId box, std::string_view text);

    // Every write and beep since creation or the last clearEffects().
    [[nodiscard]] const std::vector<Effect>& effects() const { return effects_; }
    void clearEffects() { effects_.clear(); }
    [[nodiscard]] int beeps() const;

private:
    struct Record {
        Colour backColor = DefaultColour;
        Picture picture{};
        bool visible = true;
        std::string text;
        int interval = 0;
    };

    [[nodiscard]] const Record& record(ControlId id) const;
    Record& record(ControlId id);
    void log(ControlId id, Property property, std::string value);

    // The records, and per control the record of each member: slot 0 for a single
    // control, 1 + index for a member of an array; -1 where the window has none.
    std::vector<Record> records_;
    std::array<std::vector<int>, ControlCount> slots_;
    std::map<std::string, Picture, std::less<>> assets_;
    std::vector<Effect> effects_;
};

// The windowless game as a player meets it: created and loaded like the window,
// and driven by the same presses, clicks and ticks, delivered as the window
// delivers them, through the same table of event bindings.
class WindowlessGame {
public:
    // Creates the controls at their layout values and runs the window's Load.
    WindowlessGame();

    // A press on a member of the tile row, a tile 0 to 3 or SelectionBoxIndex: its
    // press now, its click on release.
    void pressTile(int index);
    // Releases the pressed tile: inside it raises its click, elsewhere nothing.
    void releaseTile(bool inside);
    // Press and release inside.
    void clickTile(int index);
    // A click on board cell 0 to 15. A shown answer cell lies over the cell and
    // takes the click; it has no handler, so the click then does nothing.
    void clickCell(int cell);
    void clickButton(ButtonId button);
    // One tick of the clock, if it runs; returns whether a tick was delivered.
    bool tick();
    // The player types into a text box, replacing what it holds.
    void type(TextBoxId box, std::string_view text);

    WindowlessOperations& ui() { return ui_; }
    [[nodiscard]] const WindowlessOperations& ui() const { return ui_; }
    Game& state() { return game_; }
    [[nodiscard]] const Game& state() const { return game_; }

private:
    WindowlessOperations ui_;
    Game game_;
    std::optional<int> pressedTile_;
};

} // namespace game
