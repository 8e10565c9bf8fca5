// Whether the buses Qt's screen-reader bridge will use greet a new connection in time, asked
// through libdbus on connections of the probe's own.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

namespace window {

using BusDeadline = std::chrono::steady_clock::time_point;

// Where the session bus lies as libdbus finds it when Qt asks it for the session bus:
// DBUS_SESSION_BUS_ADDRESS; else the user's bus socket in XDG_RUNTIME_DIR; else the bus
// that D-Bus's autolaunch finds or starts for the display. Reads the environment.
std::string sessionBusAddress();

// Whether the bus at `addresses` greets a connection of its own by `deadline`: libdbus
// takes the first entry of the list that takes the connection, on any transport it knows,
// and the authentication and the reply to Hello must both be over in time. A bus that is
// not there, hangs up, says something else or stalls midway has not greeted.
bool busGreets(const std::string& addresses, BusDeadline deadline);

enum class BridgeBus {
    None,          // every bus the bridge will use greeted
    Session,       // the session bus
    Accessibility, // the accessibility bus, or the session's service that hands it out
};

// The ways the bridge is handed its buses, read before the asking starts.
struct BridgeBusSources {
    std::string accessibilityAddress; // AT_SPI_BUS_ADDRESS: when given, the bridge's only bus
    std::string sessionAddress;       // sessionBusAddress()
    // Whether the bridge asks the session's service if a screen reader is on: it does not
    // when told to be on always (QT_LINUX_ACCESSIBILITY_ALWAYS_ON).
    bool asksScreenReaderStatus = true;
    // The accessibility bus a desktop publishes on the X screen's root window, empty where
    // there is none; unset off X11.
    std::function<std::string()> rootWindowAddress;
};

// Asks each bus the bridge will use, in the bridge's order, until one has not greeted by
// `deadline`, and says which; `waitingOn` tells at every moment which bus the asking waits
// on, so that a caller that stops waiting knows which one kept it.
BridgeBus askBridgeBuses(const BridgeBusSources& sources, BusDeadline deadline,
                         std::atomic<BridgeBus>& waitingOn);

} // namespace window
