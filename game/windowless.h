// The game without a window: a record of every control's properties that
// remembers each write and beep, and delivers the player's actions as events.
#pragma once

#include "game/game.h"
#include "game/layout.h"
#include "game/operations.h"

#include <array>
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

// The windowless game's view: a record of every write and beep the handlers make.
class EffectLog final : public View {
public:
    void showBackColor(PictureBoxId box, Colour colour) override;
    void showPicture(PictureBoxId box, const Picture& picture) override;
    void showVisible(PictureBoxId box, bool visible) override;
    void showText(TextBoxId box, std::string_view text) override;
    void showCaption(LabelId label, std::string_view caption) override;
    void showInterval(TimerId timer, int milliseconds) override;
    void beep() override;

    // Every write and beep since creation or the last clear().
    [[nodiscard]] const std::vector<Effect>& effects() const { return effects_; }
    void clear() { effects_.clear(); }
    [[nodiscard]] int beeps() const;

private:
    void log(ControlId id, Property property, std::string value);

    std::vector<Effect> effects_;
};

// The operations of a window that is nothing but its state, each write logged.
// Its pictures are images that know only their asset's name.
class WindowlessOperations final : public Operations {
public:
    WindowlessOperations();

    // The image made for an asset ("owl"): the one the layout puts on its tile.
    [[nodiscard]] Picture asset(std::string_view name) const { return state().asset(name); }

    // What the player types: it changes the text, and is no effect of the game's.
    void typeInto(TextBoxId box, std::string_view text) { typed(box, text); }

    // Every write and beep since creation or the last clearEffects().
    [[nodiscard]] const std::vector<Effect>& effects() const { return log_.effects(); }
    void clearEffects() { log_.clear(); }
    [[nodiscard]] int beeps() const { return log_.beeps(); }

private:
    // Constructed after the operations that hold it, which tell it nothing before the first
    // write.
    EffectLog log_;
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
