// Asking the screen-reader bridge's buses whether they greet, and opening Qt's first connection
// ahead.
#include "window/platform/session_bus.h"

#include "window/platform/bus_probe.h"
#include "window/platform/root_window_bus.h"

#include <QDBusConnection>
#include <QGuiApplication>

#include <sys/wait.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace window {

using namespace std::chrono_literals;

// Shared by the main thread and the asking's thread, which may outlive the wait for it.
struct BusAsking {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;                  // guarded by mutex
    BridgeBus silent = BridgeBus::None; // guarded by mutex
    std::atomic<BridgeBus> waitingOn{BridgeBus::Session};
};

namespace {

// A bus on this machine greets in a few milliseconds; this leaves room for a loaded machine
// and still shows the window without a wait a player notices.
constexpr auto Patience = 500ms;

std::atomic<bool> bridgeSwitchedOff{false};

// Given an accessibility bus that fails at once, the bridge asks no other bus.
void switchTheBridgeOff(BridgeBus silent) {
    qputenv("AT_SPI_BUS_ADDRESS", "unix:path=/dev/null");
    bridgeSwitchedOff = true;
    std::fputs(silent == BridgeBus::Accessibility
                   ? "アクセシビリティのバスが応答しないため、スクリーンリーダーなしで"
                     "起動します。The accessibility bus does not answer: the game "
                     "starts without screen-reader support.\n"
                   : "セッションバスが応答しないため、スクリーンリーダーなしで起動します。"
                     "The session bus does not answer: the game starts without "
                     "screen-reader support.\n",
               stderr);
}

// A bus reached through a program it starts (a `unixexec:` address) leaves the program
// behind, running or unreaped, once the connection is closed: every child of the asking's
// thread is ended and reaped when the asking is over. libdbus reaps what autolaunch starts
// itself, and the asking starts nothing else.
void endWhatTheAskingStarted() {
    std::ifstream children("/proc/thread-self/children");
    pid_t child = 0;
    while (children >> child) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
}

void ask(const std::shared_ptr<BusAsking>& asking, const BridgeBusSources& sources,
         BusDeadline deadline) {
    const BridgeBus silent = askBridgeBuses(sources, deadline, asking->waitingOn);
    endWhatTheAskingStarted();
    {
        const std::scoped_lock lock(asking->mutex);
        asking->done = true;
        asking->silent = silent;
    }
    asking->finished.notify_all();
    if (silent != BridgeBus::None) {
        return;
    }
    // Qt makes one connection to a bus per name and hands it to whoever asks: the one the
    // bridge opens first, made here while the window is built, is ready, or nearly, when the
    // bridge asks for it.
    if (sources.accessibilityAddress.empty()) {
        (void)QDBusConnection::sessionBus();
    } else {
        (void)QDBusConnection::connectToBus(QString::fromLocal8Bit(sources.accessibilityAddress),
                                            QStringLiteral("a11y"));
    }
}

} // namespace

ScreenReaderBuses::ScreenReaderBuses() : deadline_(std::chrono::steady_clock::now() + Patience) {
    const QString platform = QGuiApplication::platformName();
    const bool x11 = platform.startsWith(QLatin1String("xcb"));
    if (!x11 && !platform.startsWith(QLatin1String("wayland"))) {
        return;
    }
    // Everything the asking reads of the environment is read here: the environment may be
    // written once the asking runs, and only a variable that is already there is rewritten
    // in place, where a reader on another thread never sees it half made.
    BridgeBusSources sources{.accessibilityAddress = qgetenv("AT_SPI_BUS_ADDRESS").toStdString(),
                             .sessionAddress = sessionBusAddress(),
                             .asksScreenReaderStatus =
                                 !qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"),
                             .rootWindowAddress = {}};
    if (x11) {
        sources.rootWindowAddress = rootWindowBusReader();
    }
    if (!qEnvironmentVariableIsSet("AT_SPI_BUS_ADDRESS")) {
        qputenv("AT_SPI_BUS_ADDRESS", QByteArray(""));
    }
    asking_ = std::make_shared<BusAsking>();
    asking_->waitingOn =
        sources.accessibilityAddress.empty() ? BridgeBus::Session : BridgeBus::Accessibility;
    try {
        std::thread(ask, asking_, std::move(sources), deadline_).detach();
    } catch (const std::system_error&) {
        // No thread to ask from: the first bus has not greeted.
        asking_->done = true;
        asking_->silent = asking_->waitingOn;
    }
}

// The asking's thread is never joined: it ends by itself, by the deadline, unless a bus
// blocks the very connection.
ScreenReaderBuses::~ScreenReaderBuses() = default;

void ScreenReaderBuses::settle() {
    if (!asking_) {
        return;
    }
    BridgeBus silent = BridgeBus::None;
    {
        std::unique_lock lock(asking_->mutex);
        const bool done =
            asking_->finished.wait_until(lock, deadline_, [this] { return asking_->done; });
        silent = done ? asking_->silent : asking_->waitingOn.load();
    }
    asking_.reset();
    if (silent != BridgeBus::None) {
        switchTheBridgeOff(silent);
    }
}

bool screenReaderBridgeSwitchedOff() {
    return bridgeSwitchedOff;
}

void startQtsDBusThread() {
    // libdbus ends the program when it is called wrongly, as Qt's D-Bus calls it when a bus
    // closes a connection right after greeting it: told otherwise before any thread can read
    // the environment, it says so and the call fails. A choice made outside is kept.
    ::setenv("DBUS_FATAL_WARNINGS", "0", 0);
    // Looking a connection up by name makes Qt's D-Bus start its thread, and opens none.
    (void)QDBusConnection(QStringLiteral("yorubena-none"));
}

} // namespace window
