// Asking the screen-reader bridge's bus whether it answers, and opening the session bus ahead.
#include "window/platform/session_bus.h"

#include "window/platform/bus_probe.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <string>

namespace window {

namespace {

using namespace std::chrono_literals;

// A bus on this machine answers in well under a millisecond; this leaves room
// for a loaded machine and still shows the window without a wait a player notices.
constexpr auto Patience = 500ms;

// Where D-Bus finds the session bus when it is not told: the user's runtime folder.
std::string sessionBusAddress() {
    if (const QByteArray told = qgetenv("DBUS_SESSION_BUS_ADDRESS"); !told.isEmpty()) {
        return told.toStdString();
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QFileInfo::exists(runtime + QStringLiteral("/bus"))) {
        return {};
    }
    return "unix:path=" + (runtime + QStringLiteral("/bus")).toStdString();
}

// Given an accessibility bus that fails at once, the bridge asks no other bus.
void giveTheBridgeNoBus(const char* message) {
    qputenv("AT_SPI_BUS_ADDRESS", "unix:path=/dev/null");
    std::fputs(message, stderr);
}

} // namespace

std::jthread prepareScreenReaderBus() {
    const QString platform = QGuiApplication::platformName();
    if (!platform.startsWith(QLatin1String("xcb")) &&
        !platform.startsWith(QLatin1String("wayland"))) {
        return {};
    }
    // An accessibility bus the bridge is told of is the only one it uses.
    if (const QByteArray given = qgetenv("AT_SPI_BUS_ADDRESS"); !given.isEmpty()) {
        if (askBus(given.toStdString(), Patience) == BusAnswer::Silent) {
            giveTheBridgeNoBus("アクセシビリティのバスが応答しないため、スクリーンリーダーなしで"
                               "起動します。The accessibility bus does not answer: the game "
                               "starts without screen-reader support.\n");
        }
        return {};
    }
    if (askBus(sessionBusAddress(), Patience) == BusAnswer::Silent) {
        giveTheBridgeNoBus("セッションバスが応答しないため、スクリーンリーダーなしで起動します。"
                           "The session bus does not answer: the game starts without "
                           "screen-reader support.\n");
        return {};
    }
    // Qt makes one connection per program and hands it to whoever asks: made
    // here first, it is ready, or nearly, when the bridge asks.
    return std::jthread([] { (void)QDBusConnection::sessionBus(); });
}

} // namespace window
