// A random player for the window tests: the same weighted events played on the
// windowless game and on the real window side by side.
#pragma once

#include "game/windowless.h"
#include "window_driver.h"

#include <random>
#include <string>
#include <vector>

namespace window::testing {

// Every property of every control, and the window's variables, as text lines.
std::vector<std::string> readEverything(const game::Operations& ui, const game::Game& form);

// Both games side by side, driven by the same events. The events are weighted so
// that games are won and lost between set-ups: each set-up picks a careful or a
// careless player.
class BothGames {
public:
    explicit BothGames(unsigned seed) : random_(seed) {}

    // Plays one random event on both and returns what it was.
    std::string playRandomEvent();

    [[nodiscard]] std::vector<std::string> windowless() const;
    [[nodiscard]] std::vector<std::string> real();
    [[nodiscard]] std::string messageLine() const;
    WindowDriver& window() { return window_; }

private:
    std::string playWeightedEvent();
    int pick(int first, int last);
    int pickTile();
    std::string clickTile(int tile);
    std::string pressTileAndReleaseElsewhere(int tile);
    std::string clickCell(int cell);
    std::string placeTheAnswersPiece();
    std::string clickButton(game::ButtonId button);
    std::string tick();
    std::string type(const std::string& text);

    std::mt19937 random_;
    bool careless_ = false;
    game::WindowlessGame windowless_;
    WindowDriver window_;
};

} // namespace window::testing
