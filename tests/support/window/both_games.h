// The windowless game and the real window side by side, played by one random player.
#pragma once

#include "game/game.h"
#include "game/operations.h"
#include "game/windowless.h"
#include "tests/support/game/actions.h"
#include "tests/support/game/history.h"
#include "tests/support/game/random_player.h"
#include "tests/support/window/play_window.h"
#include "tests/support/window/window_driver.h"

#include <cstdint>
#include <string>
#include <vector>

namespace window::testing {

// Every property of every control, and the window's variables, as text lines.
std::vector<std::string> readEverything(const game::Operations& ui, const game::Game& game);
// Every property of every control as the widgets show it, in the lines of readEverything.
std::vector<std::string> readWidgets(const QtView& view);

// How the player reaches the window's controls.
enum class Hands { Mouse, Keyboard };

// Both games, driven by the same actions of the random player, who types only
// what a keyboard can. The player aims at the windowless game; the two must
// read alike anyway. With the keyboard, the window gets keys on the focused
// control where the windowless game gets clicks.
class BothGames {
public:
    explicit BothGames(std::uint32_t seed, Hands hands = Hands::Mouse);

    // Plays the player's next action on both and returns it.
    game::support::Action playRandomAction();

    [[nodiscard]] std::vector<std::string> windowless() const;
    [[nodiscard]] std::vector<std::string> real();
    // The window's controls as its widgets show them.
    [[nodiscard]] std::vector<std::string> shown();
    [[nodiscard]] std::string messageLine() const;

    // The invariants each breaks, one line each.
    [[nodiscard]] std::vector<std::string> windowlessBreaches() const;
    [[nodiscard]] std::vector<std::string> realBreaches();

    [[nodiscard]] const game::support::History& windowlessHistory() const {
        return windowlessHistory_;
    }
    [[nodiscard]] const game::support::History& realHistory() const { return realHistory_; }

    WindowDriver& window() { return window_; }

private:
    game::support::RandomPlayer player_;
    game::WindowlessGame windowless_;
    game::support::History windowlessHistory_;
    WindowDriver window_;
    game::support::History realHistory_;
    Hands hands_;
    KeyboardHands keyboard_;
};

} // namespace window::testing
