// The texts the handlers show in the message line, and the clock's interval.
#pragma once

#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view MissLimitReminder = "お手つきは１０回までです。";
inline constexpr std::string_view FailureMessage = "お手つきを１０回したのでやり直しです。";

// "正解です。時間は" + the time text + "でした。"
inline std::string SuccessMessage(std::string_view timeText) {
    return std::string{"正解です。時間は"} + std::string{timeText} + "でした。";
}

// The tenth miss ends the game.
inline constexpr int MissLimit = 10;
// The clock ticks once a second while it runs.
inline constexpr int ClockInterval = 1000;

} // namespace game
