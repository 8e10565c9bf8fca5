// Greeting the screen-reader bridge's buses through libdbus, each by a deadline.
#include "window/platform/bus_probe.h"

#include <dbus/dbus.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace window {

namespace {

struct CloseConnection {
    void operator()(DBusConnection* connection) const {
        // A private connection must be closed before it is let go.
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};
using Connection = std::unique_ptr<DBusConnection, CloseConnection>;

struct UnrefMessage {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, UnrefMessage>;

class Error {
public:
    Error() { dbus_error_init(&error_); }
    Error(const Error&) = delete;
    Error& operator=(const Error&) = delete;
    Error(Error&&) = delete;
    Error& operator=(Error&&) = delete;
    ~Error() { dbus_error_free(&error_); }

    DBusError* get() { return &error_; }
    [[nodiscard]] bool isSet() const { return dbus_error_is_set(&error_); }
    [[nodiscard]] bool is(const char* name) const { return dbus_error_has_name(&error_, name); }

private:
    DBusError error_{};
};

// What is left of the wait until the deadline, for libdbus; none once it has passed.
std::optional<int> millisecondsUntil(BusDeadline deadline) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
        return std::nullopt;
    }
    return static_cast<int>(left.count());
}

// The reply to `call`, or none by the deadline. The connection must be authenticated: libdbus
// waits for a bus that stalls in the authentication with no regard to the call's timeout.
Message replyTo(DBusConnection* connection, const Message& call, BusDeadline deadline,
                Error& error) {
    const std::optional<int> wait = millisecondsUntil(deadline);
    if (!call || !wait) {
        return nullptr;
    }
    return Message(
        dbus_connection_send_with_reply_and_block(connection, call.get(), *wait, error.get()));
}

// A connection to `addresses` that the bus has greeted, or none.
Connection greetedConnection(const std::string& addresses, BusDeadline deadline) {
    Error error;
    Connection connection(dbus_connection_open_private(addresses.c_str(), error.get()));
    if (!connection) {
        return nullptr;
    }
    while (dbus_connection_get_is_authenticated(connection.get()) == FALSE) {
        const std::optional<int> wait = millisecondsUntil(deadline);
        if (!wait || dbus_connection_read_write(connection.get(), *wait) == FALSE) {
            return nullptr;
        }
    }
    const Message hello(dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS,
                                                     DBUS_INTERFACE_DBUS, "Hello"));
    if (!replyTo(connection.get(), hello, deadline, error)) {
        return nullptr;
    }
    return connection;
}

struct Handed {
    bool answered = false;
    std::string address; // empty where the session has no accessibility service
};

// The accessibility bus the session's service hands out, as the bridge asks for it. The
// service is not started for the asking: the bridge asks only one that runs.
Handed accessibilityBusHandedOut(DBusConnection* session, BusDeadline deadline) {
    const Message getAddress(dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus",
                                                          "org.a11y.Bus", "GetAddress"));
    if (getAddress) {
        dbus_message_set_auto_start(getAddress.get(), FALSE);
    }
    Error error;
    const Message reply = replyTo(session, getAddress, deadline, error);
    if (!reply) {
        // A service that is not there is told at once; one that stalls runs out the time.
        return {.answered = error.isSet() && !error.is(DBUS_ERROR_NO_REPLY), .address = {}};
    }
    const char* address = nullptr;
    if (dbus_message_get_args(reply.get(), error.get(), DBUS_TYPE_STRING, &address,
                              DBUS_TYPE_INVALID) == FALSE) {
        return {.answered = true, .address = {}};
    }
    return {.answered = true, .address = address};
}

} // namespace

std::string sessionBusAddress() {
    if (const char* told = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        told != nullptr && *told != '\0') {
        return told;
    }
    // Only a socket of this user's is taken for the user's bus.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr) {
        const std::string path = std::string(runtime) + "/bus";
        struct stat found {};
        if (::stat(path.c_str(), &found) == 0 && S_ISSOCK(found.st_mode) &&
            found.st_uid == ::getuid()) {
            const std::unique_ptr<char, decltype(&dbus_free)> escaped(
                dbus_address_escape_value(path.c_str()), &dbus_free);
            if (escaped) {
                return std::string("unix:path=") + escaped.get();
            }
        }
    }
    return "autolaunch:";
}

bool busGreets(const std::string& addresses, BusDeadline deadline) {
    return greetedConnection(addresses, deadline) != nullptr;
}

BridgeBus askBridgeBuses(const BridgeBusSources& sources, BusDeadline deadline,
                         std::atomic<BridgeBus>& waitingOn) {
    if (!sources.accessibilityAddress.empty()) {
        waitingOn = BridgeBus::Accessibility;
        return busGreets(sources.accessibilityAddress, deadline) ? BridgeBus::None
                                                                 : BridgeBus::Accessibility;
    }
    waitingOn = BridgeBus::Session;
    Connection session = greetedConnection(sources.sessionAddress, deadline);
    if (!session) {
        return BridgeBus::Session;
    }
    waitingOn = BridgeBus::Accessibility;
    const Handed handed = accessibilityBusHandedOut(session.get(), deadline);
    session.reset();
    if (!handed.answered) {
        return BridgeBus::Accessibility;
    }
    // The bridge joins the bus on the root window first, and keeps the one it joined.
    std::string address = sources.rootWindowAddress ? sources.rootWindowAddress() : std::string();
    if (address.empty()) {
        address = handed.address;
    }
    if (!address.empty() && !busGreets(address, deadline)) {
        return BridgeBus::Accessibility;
    }
    return BridgeBus::None;
}

} // namespace window
