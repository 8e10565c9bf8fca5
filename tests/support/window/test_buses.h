// Buses of a test's own that greet: a bus daemon, and the session's accessibility service that
// hands out the accessibility bus, or takes the call and never answers.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <dbus/dbus.h>
#include <sys/types.h>

#include <csignal>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace window::testing {

constexpr int StartPatienceMs = 10'000;

// A bus daemon of the test's own, as a session's or an accessibility bus. Its socket lies in
// a folder of its own, removed with it, so that none is left behind however it ends.
class BusDaemon {
public:
    BusDaemon() {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address"),
                       QStringLiteral("--address=unix:dir=") + socketFolder_.path()});
        if (daemon_.waitForStarted() && daemon_.waitForReadyRead(StartPatienceMs)) {
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed().toStdString();
        }
    }
    BusDaemon(const BusDaemon&) = delete;
    BusDaemon& operator=(const BusDaemon&) = delete;
    BusDaemon(BusDaemon&&) = delete;
    BusDaemon& operator=(BusDaemon&&) = delete;
    ~BusDaemon() {
        ::kill(static_cast<pid_t>(daemon_.processId()), SIGCONT);
        daemon_.kill();
        daemon_.waitForFinished();
    }
    [[nodiscard]] const std::string& address() const { return address_; }
    // Stopped as a debugger or the desktop's freezing of a session stops it; let go at the end.
    void stop() { ::kill(static_cast<pid_t>(daemon_.processId()), SIGSTOP); }

private:
    QTemporaryDir socketFolder_;
    QProcess daemon_;
    std::string address_;
};

// The session's accessibility service, as a desktop's launcher runs it on the session bus:
// it hands out `address`, or takes the call and never answers; asked whether a screen reader
// is on, it says it knows no such thing, or, where it `stallsOnTheStatus`, never answers.
class AccessibilityService {
public:
    AccessibilityService(const std::string& session, std::optional<std::string> address,
                         bool stallsOnTheStatus = false)
        : address_(std::move(address)), stallsOnTheStatus_(stallsOnTheStatus) {
        DBusError error;
        dbus_error_init(&error);
        connection_ = dbus_connection_open_private(session.c_str(), &error);
        if (connection_ == nullptr || dbus_bus_register(connection_, &error) == FALSE ||
            dbus_bus_request_name(connection_, "org.a11y.Bus", 0, &error) !=
                DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
            dbus_error_free(&error);
            return;
        }
        dbus_connection_add_filter(connection_, &AccessibilityService::handle, this, nullptr);
        serving_ = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested() &&
                   dbus_connection_read_write_dispatch(connection_, 20) != FALSE) {
            }
        });
        running_ = true;
    }
    AccessibilityService(const AccessibilityService&) = delete;
    AccessibilityService& operator=(const AccessibilityService&) = delete;
    AccessibilityService(AccessibilityService&&) = delete;
    AccessibilityService& operator=(AccessibilityService&&) = delete;
    ~AccessibilityService() {
        serving_ = {};
        if (connection_ != nullptr) {
            dbus_connection_close(connection_);
            dbus_connection_unref(connection_);
        }
    }
    [[nodiscard]] bool running() const { return running_; }

private:
    static DBusHandlerResult handle(DBusConnection* connection, DBusMessage* message, void* self) {
        const auto& service = *static_cast<AccessibilityService*>(self);
        if (service.stallsOnTheStatus_ &&
            dbus_message_is_method_call(message, DBUS_INTERFACE_PROPERTIES, "Get") != FALSE) {
            return DBUS_HANDLER_RESULT_HANDLED;
        }
        if (dbus_message_is_method_call(message, "org.a11y.Bus", "GetAddress") == FALSE) {
            return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
        }
        if (service.address_) {
            DBusMessage* reply = dbus_message_new_method_return(message);
            const char* text = service.address_->c_str();
            dbus_message_append_args(reply, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
            dbus_connection_send(connection, reply, nullptr);
            dbus_message_unref(reply);
        }
        return DBUS_HANDLER_RESULT_HANDLED;
    }

    std::optional<std::string> address_;
    bool stallsOnTheStatus_;
    DBusConnection* connection_ = nullptr;
    std::jthread serving_;
    bool running_ = false;
};

} // namespace window::testing
