// Whether a D-Bus bus answers a new connection in time, asked over a socket of its own.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace window {

// Where the first address of a D-Bus address list ("unix:path=/run/user/1000/bus;...")
// lies, when it is a local socket: a path, or a name in the abstract namespace
// (given with its leading NUL). Other transports, and addresses not understood,
// have none.
std::optional<std::string> localSocketOf(std::string_view addresses);

enum class BusAnswer {
    Answered,    // it answered the start of the authentication
    Silent,      // it took the connection, or left it waiting, and said nothing in time
    Unreachable, // nothing listens there, or it hung up: D-Bus fails at once too
    NotAsked,    // not a local socket: left to D-Bus
};

// Connects to the bus at the first of `addresses` and starts the authentication
// that every bus answers at once, without Qt's D-Bus, whose connections are all
// made on one thread of its own: asked there, a bus that never answers would
// hold every later connection of the program.
BusAnswer askBus(std::string_view addresses, std::chrono::milliseconds patience);

} // namespace window
