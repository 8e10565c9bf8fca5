// The table of event bindings.
#include "game/events.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {

// The handlers of single controls take no index.
template <void (*H)(Game&)> void single(Game& game, int /*index*/) {
    H(game);
}

std::vector<EventBinding> buildBindings() {
    std::vector<EventBinding> bindings{
        {TheWindow, Event::Load, single<onStart>},
        {Clock, Event::Tick, single<onClockTick>},
        {SetButton, Event::Click, single<onSetButtonClick>},
        {AnswerButton, Event::Click, single<onAnswerButtonClick>},
        {UpButton, Event::Click, single<onUpButtonClick>},
        {DownButton, Event::Click, single<onDownButtonClick>},
    };
    // The tiles and the selection box share their handlers.
    for (const int index : {0, 1, 2, 3, SelectionBoxIndex}) {
        // The press stores its index in selectedTile, and onTileClick reads that instead of its
        // own index; without this row a click would copy whichever tile was chosen before.
        bindings.push_back({tileRowBox(index), Event::Press, onTilePress});
        bindings.push_back({tileRowBox(index), Event::Click, onTileClick});
    }
    for (int cell = 0; cell < CellCount; ++cell) {
        bindings.push_back({boardCell(cell), Event::Click, onBoardCellClick});
    }
    return bindings;
}

} // namespace

std::span<const EventBinding> eventBindings() {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    static const std::vector<EventBinding> bindings = buildBindings();
    return bindings;
}

// Takes the first row that matches both control and event, so a second row for the same pair would
// never run.
bool deliver(Game& game, ControlId control, Event event) {
    const auto bindings = eventBindings();
    const auto found = std::find_if(bindings.begin(), bindings.end(), [&](const EventBinding& b) {
        return b.control == control && b.event == event;
    });
    if (found == bindings.end()) {
        return false;
    }
    // A click on boardCell(5) calls onBoardCellClick with 5; for a button, single() drops the
    // index.
    found->handler(game, memberIndex(control));
    return true;
}

} // namespace game
