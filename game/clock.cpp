// Start-up and the clock: the Load and Timer handlers and the time text.
#include "game/clock.h"

#include "game/game.h"

#include <limits>

namespace game {

namespace {

constexpr int floorDiv(int a, int b) {
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerMinute = 60;
constexpr int MinutesPerHour = 60;

} // namespace

// Built by appending: where a literal is put in front of a temporary string, as in
// " " + std::to_string(x), GCC 12 at -O3 wrongly warns of overlapping copies (-Wrestrict).
std::string numberText(int x) {
    std::string text{x < 0 ? "" : " "};
    text += std::to_string(x);
    return text;
}

std::string formatTime(std::int16_t seconds) {
    const int hours = floorDiv(seconds, SecondsPerHour);
    const int minutes = floorDiv(seconds, SecondsPerMinute) % MinutesPerHour;
    const int rest = seconds % SecondsPerMinute;
    return numberText(hours) + ":" + numberText(minutes) + ":" + numberText(rest);
}

void onStart(Game& game) {
    game.ui.setInterval(Clock, 0);
    game.elapsedSeconds = -1;
    game.timeText = formatTime(game.elapsedSeconds);
    game.ui.setText(TimeBox, game.timeText);
}

void onClockTick(Game& game) {
    // The count is 16 bits wide: at 9:06:07 the clock holds rather than wrap.
    if (game.elapsedSeconds == std::numeric_limits<std::int16_t>::max()) {
        return;
    }
    ++game.elapsedSeconds;
    game.timeText = formatTime(game.elapsedSeconds);
    game.ui.setText(TimeBox, game.timeText);
}

} // namespace game
