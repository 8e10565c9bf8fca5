// A seeded random player who sets puzzles and wins, loses and fiddles with them, one action at a
// time.
#pragma once

#include "game/operations.h"
#include "tests/support/game/actions.h"

#include <cstdint>
#include <deque>
#include <random>
#include <utility>

namespace game::support {

// What the player's typed texts may hold: any bytes, as the windowless game and
// the fuzzer take them, or only what a keyboard and an input method can type
// into the window, which is well-formed UTF-8 without control characters.
enum class Typing : std::uint8_t { AnyBytes, Keyboard };

// Draws from the raw output of mt19937, which the standard fixes; its
// distributions differ from one library to the next.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
    bool percent(int p) { return below(100) < p; }
    template <class Choices> const auto& among(const Choices& choices) {
        return choices.at(static_cast<std::size_t>(below(static_cast<int>(choices.size()))));
    }

private:
    std::mt19937 engine_;
};

// A player who sets puzzles and plays each in a mood drawn at the set-up:
// careful players mostly win, careless ones mostly lose, tinkerers try the
// buttons and odd texts, and a rare marathon leaves the clock running past its
// bound before playing on. The same seed gives the same actions for the same
// game, so a failure replays.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed, Typing typing = Typing::AnyBytes)
        : dice_(seed), typing_(typing) {}

    // A new window: some fiddling before the first set-up.
    void openWindow();

    // The next action, aimed at the game as its operations show it: the careful
    // player reads the answer off the answer cells.
    Action next(const Operations& ui);

private:
    enum class Mood : std::uint8_t { Careful, Careless, Tinkerer, Marathon };

    void plan(const Operations& ui);
    void push(Action action) { planned_.push_back(std::move(action)); }
    int anyTile();
    TypeText oddText();
    void planSetUp();
    void careful(const Operations& ui);
    void careless();
    void tinker();
    void afterGameEvent();
    void fiddle();

    Dice dice_;
    Typing typing_;
    std::deque<Action> planned_;
    Mood mood_ = Mood::Careful;
    bool inGame_ = false;
    int fiddlesBeforeSetUp_ = 0;
    int eventsInGame_ = 0;
    int gameLength_ = 0;
    // Actions still to come after a win or a loss; -1 while the game goes on.
    int afterGame_ = -1;
};

} // namespace game::support
