// The time text of the clock: hours, minutes and seconds.
#pragma once

#include <cstdint>
#include <string>

namespace game {

// One field of the time text: a minus sign when negative, else one blank that
// holds the sign's place (" 5", "-1").
std::string numberText(int x);

// Hours:minutes:seconds, fields not widened (" 0: 1: 15", "-1:-1:-1"). Hours and
// minutes round down; the seconds keep the sign of s.
std::string formatTime(std::int16_t seconds);

} // namespace game
