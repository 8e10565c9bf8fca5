// The buses Qt's screen-reader bridge needs: asked first whether they answer, and the session bus
// opened ahead on a thread of its own.
#pragma once

#include <thread>

namespace window {

// Once the application exists, before the window is built. On the platforms
// whose screen-reader bridge speaks D-Bus (X11, Wayland), the bus the bridge
// will use, the accessibility bus it is given or else the session bus, must
// answer within a moment: the bridge asks for it while the first control is
// built, and a bus that takes the connection and never answers would keep the
// window away for good, as a stopped bus daemon would until it runs again.
// Where the bus stays silent, the bridge is given no bus for this run and
// standard error says so; the game plays on without screen readers. Where the
// session bus answers, it is opened on a thread of its own while the window is
// built, since the bridge would wait for the connection.
[[nodiscard]] std::jthread prepareScreenReaderBus();

} // namespace window
