// The two games side by side, and every property read as text.
#include "tests/support/window/both_games.h"

#include "game/layout.h"
#include "tests/support/game/invariants.h"
#include "tests/support/game/play_windowless.h"

namespace window::testing {

using game::ControlId;

std::vector<std::string> readEverything(const game::Operations& ui, const game::Game& game) {
    std::vector<std::string> lines;
    auto add = [&lines](ControlId id, game::Property property, const std::string& value) {
        lines.push_back(game::propertyPath(id, property) + " = " + value);
    };
    for (const game::ControlLayout& row : game::layout()) {
        switch (row.kind()) {
        case game::Kind::PictureBox: {
            const game::PictureBoxId box{row.id};
            add(row.id, game::Property::BackColor, game::colourName(ui.backColor(box)));
            add(row.id, game::Property::Picture, game::pictureName(ui.picture(box)));
            add(row.id, game::Property::Visible, ui.visible(box) ? "true" : "false");
            break;
        }
        case game::Kind::TextBox:
            add(row.id, game::Property::Text, '"' + ui.text(game::TextBoxId{row.id}) + '"');
            break;
        case game::Kind::Label:
            add(row.id, game::Property::Caption, '"' + ui.caption(game::LabelId{row.id}) + '"');
            break;
        case game::Kind::Timer:
            add(row.id, game::Property::Interval,
                std::to_string(ui.interval(game::TimerId{row.id})));
            break;
        case game::Kind::Window:
        case game::Kind::Button:
            break;
        }
    }
    lines.push_back("selectedTile = " + std::to_string(game.selectedTile));
    lines.push_back("missCount = " + std::to_string(game.missCount));
    lines.push_back("emptyCount = " + std::to_string(game.emptyCount));
    lines.push_back("elapsedSeconds = " + std::to_string(game.elapsedSeconds));
    lines.push_back("timeText = \"" + game.timeText + '"');
    return lines;
}

BothGames::BothGames(std::uint32_t seed, Hands hands)
    : player_(seed, game::support::Typing::Keyboard), hands_(hands) {
    player_.openWindow();
    if (hands_ == Hands::Keyboard) {
        window_.activate();
    }
}

game::support::Action BothGames::playRandomAction() {
    game::support::Action action = player_.next(windowless_.ui());
    game::support::play(action, windowless_, windowlessHistory_);
    if (hands_ == Hands::Keyboard) {
        keyboard_.play(action, window_, realHistory_);
    } else {
        play(action, window_, realHistory_);
    }
    return action;
}

std::vector<std::string> BothGames::windowless() const {
    return readEverything(windowless_.ui(), windowless_.state());
}

std::vector<std::string> BothGames::real() {
    return readEverything(window_.ui(), window_.mainWindow().state());
}

std::string BothGames::messageLine() const {
    return windowless_.ui().caption(game::MessageLine);
}

std::vector<std::string> BothGames::windowlessBreaches() const {
    return game::support::breaches(windowless_.ui(), windowless_.state(), windowlessHistory_);
}

std::vector<std::string> BothGames::realBreaches() {
    return game::support::breaches(window_.ui(), window_.mainWindow().state(), realHistory_);
}

} // namespace window::testing
