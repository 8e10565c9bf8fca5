// The accessibility bus a desktop publishes on the X screen's root window, read as Qt's bridge
// reads it.
#pragma once

#include <functional>
#include <string>

namespace window {

// Once the application runs on X11: a reader of the root window's AT_SPI_BUS over the
// application's own X connection, which any thread may call while the application lives. It
// gives an empty address where the root window has none.
std::function<std::string()> rootWindowBusReader();

} // namespace window
