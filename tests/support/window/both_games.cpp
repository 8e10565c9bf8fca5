// The two games side by side, and every property read as text.
#include "tests/support/window/both_games.h"

#include "game/layout.h"
#include "tests/support/game/invariants.h"
#include "tests/support/game/play_windowless.h"

namespace window::testing {

using game::ControlId;

namespace {

// Every property of every control as text lines, each read by `read`, which is handed the
// control's id and the property.
template <typename Read> std::vector<std::string> readControls(Read read) {
    std::vector<std::string> lines;
    // `read` must return text that can be appended to a string; the path before " = " comes from
    // here alone, so a line read from the operations and one read from the widgets differ only in
    // the value.
    auto add = [&](ControlId id, game::Property property) {
        lines.push_back(game::propertyPath(id, property) + " = " + read(id, property));
    };
    // The order of the layout's rows fixes the order of the lines, so two lists built here can be
    // compared index by index.
    for (const game::ControlLayout& row : game::layout()) {
        switch (row.kind()) {
        case game::Kind::PictureBox:
            add(row.id, game::Property::BackColor);
            add(row.id, game::Property::Picture);
            add(row.id, game::Property::Visible);
            break;
        case game::Kind::TextBox:
            add(row.id, game::Property::Text);
            break;
        case game::Kind::Label:
            add(row.id, game::Property::Caption);
            break;
        case game::Kind::Timer:
            add(row.id, game::Property::Interval);
            break;
        // Windows and buttons add no line to the list.
        case game::Kind::Window:
        case game::Kind::Button:
            break;
        }
    }
    return lines;
}

// The quotes keep an empty text visible, as "" after the equals sign, and show leading or trailing
// spaces.
std::string quoted(const std::string& text) {
    return '"' + text + '"';
}

std::string yesNo(bool value) {
    return value ? "true" : "false";
}

} // namespace

std::vector<std::string> readEverything(const game::Operations& ui, const game::Game& game) {
    // The lambda names no return type, so each branch must return a std::string; a branch
    // returning a string literal would not compile.
    std::vector<std::string> lines = readControls([&ui](ControlId id, game::Property property) {
        switch (property) {
        case game::Property::BackColor:
            return game::colourName(ui.backColor(game::PictureBoxId{id}));
        case game::Property::Picture:
            return game::pictureName(ui.picture(game::PictureBoxId{id}));
        case game::Property::Visible:
            return yesNo(ui.visible(game::PictureBoxId{id}));
        case game::Property::Text:
            return quoted(ui.text(game::TextBoxId{id}));
        case game::Property::Caption:
            return quoted(ui.caption(game::LabelId{id}));
        case game::Property::Interval:
            return std::to_string(ui.interval(game::TimerId{id}));
        }
        return std::string{};
    });
    // These five lines describe the game's variables, which no widget holds. They come after the
    // lines of the controls, so readWidgets gives the same list without this tail.
    lines.push_back("selectedTile = " + std::to_string(game.selectedTile));
    lines.push_back("missCount = " + std::to_string(game.missCount));
    lines.push_back("emptyCount = " + std::to_string(game.emptyCount));
    lines.push_back("elapsedSeconds = " + std::to_string(game.elapsedSeconds));
    lines.push_back("timeText = \"" + game.timeText + '"');
    return lines;
}

BothGames::BothGames(std::uint32_t seed, Hands hands)
    : player_(seed, game::support::Typing::Keyboard), hands_(hands) {
    // This queues the player's opening moves, so it has to come before the first playRandomAction.
    player_.openWindow();
    // The windowless clock ticks only when the player ticks it; so does the window's.
    window_.tickOnlyWhenTold();
    // Keys go to the control with the focus, which needs an active window; with the mouse the
    // window is not activated here.
    if (hands_ == Hands::Keyboard) {
        window_.activate();
    }
}

// The action is drawn once, from the windowless game as it stands before the move, and then played
// on both. Drawing again for the window would advance the dice and give the two games different
// moves.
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

// Reads the window through its operations and the main window's own variables, where shown() asks
// the widgets themselves.
std::vector<std::string> BothGames::real() {
    return readEverything(window_.ui(), window_.mainWindow().state());
}

std::vector<std::string> readWidgets(const QtView& view) {
    return readControls([&view](ControlId id, game::Property property) {
        switch (property) {
        case game::Property::BackColor:
            return game::colourName(view.pictureBox(game::PictureBoxId{id})->backColor());
        case game::Property::Picture:
            return game::pictureName(view.pictureBox(game::PictureBoxId{id})->picture());
        case game::Property::Visible:
            // isHidden tells whether the box itself is hidden; isVisible would also be false while
            // a parent is not on screen.
            return yesNo(!view.pictureBox(game::PictureBoxId{id})->isHidden());
        case game::Property::Text:
            return quoted(toUtf8(view.textBox(game::TextBoxId{id})->text()));
        case game::Property::Caption:
            return quoted(toUtf8(view.label(game::LabelId{id})->caption()));
        case game::Property::Interval: {
            const QTimer* timer = view.timer(game::TimerId{id});
            // A stopped QTimer keeps its last interval, so an inactive one is written as 0 and
            // only a running clock shows its interval.
            return std::to_string(timer->isActive() ? timer->interval() : 0);
        }
        }
        return std::string{};
    });
}

std::vector<std::string> BothGames::shown() {
    return readWidgets(window_.view());
}

std::string BothGames::messageLine() const {
    return windowless_.ui().caption(game::MessageLine);
}

// Each game is checked against its own history, which notes only the events delivered to that
// game.
std::vector<std::string> BothGames::windowlessBreaches() const {
    return game::support::breaches(windowless_.ui(), windowless_.state(), windowlessHistory_);
}

std::vector<std::string> BothGames::realBreaches() {
    return game::support::breaches(window_.ui(), window_.mainWindow().state(), realHistory_);
}

} // namespace window::testing
