// Opening the session bus ahead of Qt's screen-reader bridge.
#include "window/platform/session_bus.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace window {

// The bridge asks for the session bus when the first control is named or shown,
// and the window waits while the connection is made, or while D-Bus fails to
// start a bus where there is none: the longest single wait of the start-up.
// Made here first, the connection is ready by then, or nearly; Qt makes one
// connection per program and hands it to whoever asks.
std::jthread openSessionBusAhead() {
    const QString platform = QGuiApplication::platformName();
    const bool bridged =
        platform.startsWith(QLatin1String("xcb")) || platform.startsWith(QLatin1String("wayland"));
    if (!bridged || qEnvironmentVariableIsSet("AT_SPI_BUS_ADDRESS")) {
        return {};
    }
    return std::jthread([] { (void)QDBusConnection::sessionBus(); });
}

} // namespace window
