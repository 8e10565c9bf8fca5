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

std::string NumberText(int x) {
    return (x < 0 ? "" : " ") + std::to_string(x);
}

std::string FormatTime(std::int16_t seconds) {
    const int hours = floorDiv(seconds, SecondsPerHour);
    const int minutes = floorDiv(seconds, SecondsPerMinute) % MinutesPerHour;
    const int rest = seconds % SecondsPerMinute;
    return NumberText(hours) + ":" + NumberText(minutes) + ":" + NumberText(rest);
}

void Form1_Load(Form& form) {
    form.ui.setInterval(Timer1, 0);
    form.ElapsedSeconds = -1;
    form.TimeText = FormatTime(form.ElapsedSeconds);
    form.ui.setText(Text3, form.TimeText);
}

void Timer1_Timer(Form& form) {
    // The count is 16 bits wide: at 9:06:07 the clock holds rather than wrap.
    if (form.ElapsedSeconds == std::numeric_limits<std::int16_t>::max()) {
        return;
    }
    ++form.ElapsedSeconds;
    form.TimeText = FormatTime(form.ElapsedSeconds);
    form.ui.setText(Text3, form.TimeText);
}

} // namespace game
