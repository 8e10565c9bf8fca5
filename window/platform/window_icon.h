// The bird as the window's own icon, for the desktops that take it from the window.
#pragma once

namespace window {

// On X11 the title bar, the task bar and the window switcher show the icon a window carries
// (_NET_WM_ICON), not the one its desktop entry names: gives every window of the application
// the bird at each embedded size. Elsewhere it does nothing: Wayland's desktops find the icon by
// the app id, and Qt hands a Wayland compositor no window icon.
void useWindowIcon();

} // namespace window
