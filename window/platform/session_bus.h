// The session bus that Qt's screen-reader bridge needs, opened ahead on a thread of its own.
#pragma once

#include <thread>

namespace window {

// Opens the session bus on a thread of its own, for Qt's screen-reader bridge,
// while the window is being built; once the application exists. Where the
// platform has no bridge, or the bridge is told its bus, there is nothing to do.
[[nodiscard]] std::jthread openSessionBusAhead();

} // namespace window
