// Delivery of the player's events to the windowless game.
#include "tests/support/windowless_delivery.h"

#include <string>

namespace game::support {

namespace {

class Deliverer {
public:
    Deliverer(WindowlessGame& game, History& history) : game_(game), history_(history) {}

    void operator()(const PressTile& e) const { game_.pressTile(e.tile); }
    void operator()(const ReleaseTile& e) const { game_.releaseTile(e.inside); }
    void operator()(const ClickTile& e) const { game_.clickTile(e.tile); }
    void operator()(const ClickCell& e) const { game_.clickCell(e.cell); }
    void operator()(const ClickButton& e) const { game_.clickButton(e.button); }
    void operator()(const Tick& /*e*/) const { tick(); }
    void operator()(const Ticks& e) const {
        int delivered = 0;
        while (delivered < e.count && tick()) {
            ++delivered;
        }
    }
    void operator()(const TypeText& e) const { game_.type(PuzzleNumberBox, e.text); }
    void operator()(const SetPuzzle& e) const {
        game_.type(PuzzleNumberBox, std::to_string(e.number));
        game_.clickButton(SetButton);
    }

private:
    // Whether the clock ran to take the tick.
    bool tick() const {
        const bool ticked = game_.tick();
        history_.ticksDelivered += ticked ? 1 : 0;
        return ticked;
    }

    WindowlessGame& game_;
    History& history_;
};

} // namespace

void apply(const Event& event, WindowlessGame& game, History& history) {
    noteSetUp(event, game.ui(), history);
    std::visit(Deliverer{game, history}, event);
    // The windowless record logs every write; nothing here reads the log, and over
    // a million events it would fill the memory.
    game.ui().clearEffects();
}

} // namespace game::support
