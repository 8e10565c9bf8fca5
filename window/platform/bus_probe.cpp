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

constexpr const char* AccessibilityService = "org.a11y.Bus";
constexpr const char* AccessibilityPath = "/org/a11y/bus";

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

// A call to the bus daemon or the session's accessibility service; none where it cannot be made.
Message methodCall(const char* destination, const char* path, const char* interface,
                   const char* method) {
    Message call(dbus_message_new_method_call(destination, path, interface, method));
    if (call) {
        // Nothing is started for the asking: the bridge asks only what runs.
        dbus_message_set_auto_start(call.get(), FALSE);
    }
    return call;
}

// Whether the session's accessibility service runs, as the bridge asks it first; none where
// the bus daemon has not answered in time.
std::optional<bool> accessibilityServiceRuns(DBusConnection* session, BusDeadline deadline) {
    Message call =
        methodCall(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "NameHasOwner");
    const char* name = AccessibilityService;
    if (!call ||
        dbus_message_append_args(call.get(), DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID) == FALSE) {
        return std::nullopt;
    }
    Error error;
    const Message reply = replyTo(session, call, deadline, error);
    dbus_bool_t runs = FALSE;
    if (!reply || dbus_message_get_args(reply.get(), error.get(), DBUS_TYPE_BOOLEAN, &runs,
                                        DBUS_TYPE_INVALID) == FALSE) {
        return std::nullopt;
    }
    return runs != FALSE;
}

// Whether the service answers the bridge's question whether a screen reader is on, whatever
// the answer: the bridge waits for it on the main thread while the first control is built.
bool answersScreenReaderStatus(DBusConnection* session, BusDeadline deadline) {
    Message call =
        methodCall(AccessibilityService, AccessibilityPath, DBUS_INTERFACE_PROPERTIES, "Get");
    const char* interface = "org.a11y.Status";
    const char* property = "ScreenReaderEnabled";
    if (!call ||
        dbus_message_append_args(call.get(), DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING,
                                 &property, DBUS_TYPE_INVALID) == FALSE) {
        return false;
    }
    Error error;
    const Message reply = replyTo(session, call, deadline, error);
    // An error the service sends is an answer; one that stalls runs out the time.
    return reply || (error.isSet() && !error.is(DBUS_ERROR_NO_REPLY));
}

// The accessibility bus the session's service hands out, as the bridge asks for it.
Handed accessibilityBusHandedOut(DBusConnection* session, BusDeadline deadline) {
    const Message getAddress =
        methodCall(AccessibilityService, AccessibilityPath, AccessibilityService, "GetAddress");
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

namespace {

BridgeBus askInTurn(const BridgeBusSources& sources, BusDeadline deadline,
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
    // Before the window, the bridge asks the bus daemon whether the accessibility service
    // runs, then the service whether a screen reader is on, on the main thread, each with
    // Qt's long wait; then, without waiting, where the accessibility bus is.
    const std::optional<bool> serviceRuns = accessibilityServiceRuns(session.get(), deadline);
    if (!serviceRuns) {
        return BridgeBus::Session;
    }
    Handed handed{.answered = true, .address = {}};
    if (*serviceRuns) {
        waitingOn = BridgeBus::Accessibility;
        if (sources.asksScreenReaderStatus && !answersScreenReaderStatus(session.get(), deadline)) {
            return BridgeBus::Accessibility;
        }
        handed = accessibilityBusHandedOut(session.get(), deadline);
        if (!handed.answered) {
            return BridgeBus::Accessibility;
        }
    }
    session.reset();
    waitingOn = BridgeBus::Accessibility;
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

} // namespace

BridgeBus askBridgeBuses(const BridgeBusSources& sources, BusDeadline deadline,
                         std::atomic<BridgeBus>& waitingOn) {
    return askInTurn(sources, deadline, waitingOn);
}

} // namespace window
