// Asking the screen-reader bridge's buses whether they greet: buses that fall short of a greeting
// in each way, found in each way the bridge finds them, and a real bus daemon that greets.
#include "tests/support/window/fake_bus.h"
#include "tests/support/window/test_buses.h"
#include "window/platform/bus_probe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace window::testing {
namespace {

using namespace std::chrono_literals;

// The real daemons have to greet within this time too, so a value too short for a busy machine
// would fail the cases that expect None. A longer one draws out the cases that wait on a silent
// bus.
constexpr auto Patience = 300ms;

// The deadline is a fixed point in time, counted from this call. Take it right before asking: one
// taken earlier would be partly used up by starting daemons. The steady clock keeps it unmoved
// when the wall clock is set.
BusDeadline deadline() {
    return std::chrono::steady_clock::now() + Patience;
}

// Each call gets a fresh deadline and a fresh waitingOn, which is dropped afterwards. The tests
// judge by the returned bus alone.
BridgeBus ask(const BridgeBusSources& sources) {
    std::atomic<BridgeBus> waitingOn{BridgeBus::None};
    return askBridgeBuses(sources, deadline(), waitingOn);
}

// Where the bridge finds the bus that falls short.
enum class FoundBy { SessionAddress, AccessibilityAddress, RootWindow, HandedOutBySession };

// The names stand in the order of the enumerators, which index them, so a new enumerator needs its
// name at the same place; without one, at() throws. They become part of test names, where
// GoogleTest takes only letters, digits and underscores.
std::ostream& operator<<(std::ostream& out, FoundBy way) {
    constexpr std::array names{"session_address", "accessibility_address", "root_window",
                               "handed_out_by_the_session"};
    return out << names.at(static_cast<std::size_t>(way));
}

class ABridgeBus : public ::testing::TestWithParam<std::tuple<Manner, Transport, FoundBy>> {
protected:
    // A fatal failure here keeps the test body from running, so no case starts without its
    // directory.
    void SetUp() override { ASSERT_TRUE(scratch.isValid()); }
    [[nodiscard]] std::string socketPath() const {
        return scratch.filePath(QStringLiteral("bus")).toStdString();
    }
    // As a member of the fixture it outlives the fake bus, a local of the test body, and takes
    // whatever is left in the directory with it.
    QTemporaryDir scratch;
};

TEST_P(ABridgeBus, ThatFallsShortOfAGreetingIsBlamedByTheDeadline) {
    const auto [manner, transport, way] = GetParam();
    // Declared before the sources and the service, the fake bus is destroyed after them, so the
    // reference and the address they hold stay good throughout.
    const FakeBus bus(manner, transport, socketPath());
    ASSERT_FALSE(bus.address().empty());
    BridgeBusSources sources;
    // Both are started only in the cases that need them. The service, declared last, goes first,
    // while the session bus it was started on still runs.
    std::optional<BusDaemon> session;
    std::optional<AccessibilityService> service;
    if (way == FoundBy::SessionAddress) {
        sources.sessionAddress = bus.address();
    } else {
        // In the other three ways the session bus is a real daemon that greets, so the blame can
        // fall only on the accessibility bus.
        session.emplace();
        ASSERT_FALSE(session->address().empty()) << "dbus-daemon did not start";
        sources.sessionAddress = session->address();
    }
    if (way == FoundBy::AccessibilityAddress) {
        sources.accessibilityAddress = bus.address();
    } else if (way == FoundBy::RootWindow) {
        sources.rootWindowAddress = [&bus] { return bus.address(); };
    } else if (way == FoundBy::HandedOutBySession) {
        // Here the sources name no accessibility bus at all. The fake's address can be learnt only
        // by asking the service on the session bus, which therefore has to be running before the
        // question is put.
        service.emplace(session->address(), bus.address());
        ASSERT_TRUE(service->running());
    }
    EXPECT_EQ(ask(sources),
              way == FoundBy::SessionAddress ? BridgeBus::Session : BridgeBus::Accessibility);
}

// Four manners, two transports and four ways make 32 cases, each a test of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, ABridgeBus,
    ::testing::Combine(::testing::Values(Manner::Silent, Manner::Garbage, Manner::StallsAfterOk,
                                         Manner::HangsUp),
                       ::testing::Values(Transport::Unix, Transport::Tcp),
                       ::testing::Values(FoundBy::SessionAddress, FoundBy::AccessibilityAddress,
                                         FoundBy::RootWindow, FoundBy::HandedOutBySession)),
    [](const auto& info) {
        // Every part of the parameter goes into the name, since names within a suite must differ.
        // A TCP bus found on the root window, for example, ends in _tcp_root_window.
        std::ostringstream name;
        name << std::get<0>(info.param) << '_'
             << (std::get<1>(info.param) == Transport::Unix ? "unix" : "tcp") << '_'
             << std::get<2>(info.param);
        return name.str();
    });

// Two real daemons are started anew for each test, so a service put on the session bus by one test
// is not there in the next.
class Buses : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        ASSERT_FALSE(session.address().empty()) << "dbus-daemon did not start";
        ASSERT_FALSE(accessibility.address().empty()) << "dbus-daemon did not start";
    }
    // Nothing in these tests creates a file of this name, so a connection to it is refused without
    // waiting. The sockets of the fake buses take other names in the same directory.
    [[nodiscard]] std::string nowhere() const {
        return "unix:path=" + scratch.filePath(QStringLiteral("nothing")).toStdString();
    }

    QTemporaryDir scratch;
    BusDaemon session;
    BusDaemon accessibility;
};

TEST_F(Buses, ThatGreetAreNotBlamedHoweverTheBridgeFindsThem) {
    // No service is on the session bus yet, so a greeting from the session is enough. This check
    // has to come before the service below is started.
    EXPECT_EQ(ask({.accessibilityAddress = {},
                   .sessionAddress = session.address(),
                   .rootWindowAddress = {}}),
              BridgeBus::None);
    // The session address leads nowhere and still nothing is blamed: an accessibility address
    // given outright makes the session bus unnecessary.
    EXPECT_EQ(ask({.accessibilityAddress = accessibility.address(),
                   .sessionAddress = nowhere(),
                   .rootWindowAddress = {}}),
              BridgeBus::None);
    EXPECT_EQ(ask({.accessibilityAddress = {},
                   .sessionAddress = session.address(),
                   .rootWindowAddress = [this] { return accessibility.address(); }}),
              BridgeBus::None);
    const AccessibilityService service(session.address(), accessibility.address());
    ASSERT_TRUE(service.running());
    EXPECT_EQ(ask({.accessibilityAddress = {},
                   .sessionAddress = session.address(),
                   .rootWindowAddress = {}}),
              BridgeBus::None);
}

// As libdbus does, each entry of an address list is tried in turn.
TEST_F(Buses, GreetFromTheFirstEntryOfAListThatTakesTheConnection) {
    // The first entry has no socket behind it, and the daemon in the second one greets.
    EXPECT_EQ(ask({.accessibilityAddress = {},
                   .sessionAddress = nowhere() + ";" + session.address(),
                   .rootWindowAddress = {}}),
              BridgeBus::None);
    // The suffix gives the second entry a path of its own, ending in nothing-too, which does not
    // exist either. With the list used up, the session bus is blamed.
    EXPECT_EQ(ask({.accessibilityAddress = {},
                   .sessionAddress = nowhere() + ";" + nowhere() + "-too",
                   .rootWindowAddress = {}}),
              BridgeBus::Session);
}

// The bridge joins the root window's bus, and never the one the session hands out.
TEST_F(Buses, OnTheRootWindowOutrankTheOneTheSessionHandsOut) {
    const FakeBus silent(Manner::Silent, Transport::Unix,
                         scratch.filePath(QStringLiteral("silent")).toStdString());
    // The service hands out the silent bus, so asking the session for the address would end in
    // blame for the accessibility bus. None shows that the root window's address was used instead.
    const AccessibilityService service(session.address(), silent.address());
    ASSERT_TRUE(service.running());
    EXPECT_EQ(ask({.accessibilityAddress = {},
                   .sessionAddress = session.address(),
                   .rootWindowAddress = [this] { return accessibility.address(); }}),
              BridgeBus::None);
}

// A session's accessibility service that takes the call and never answers would keep the
// bridge waiting as a stalled bus would.
TEST_F(Buses, WhoseAccessibilityServiceNeverAnswersBlameTheAccessibilityBus) {
    // With nullopt in place of an address, the service has none to give.
    const AccessibilityService service(session.address(), std::nullopt);
    ASSERT_TRUE(service.running());
    EXPECT_EQ(ask({.accessibilityAddress = {},
                   .sessionAddress = session.address(),
                   .rootWindowAddress = {}}),
              BridgeBus::Accessibility);
}

// Asked whether a screen reader is on, a service that never answers keeps the bridge waiting
// before the window, unless the bridge is told to be on always and does not ask.
TEST_F(Buses, WhoseAccessibilityServiceNeverSaysWhetherAScreenReaderIsOnBlameItWhereAsked) {
    // The service still hands out a bus that greets, so the two questions below differ only in
    // whether the status is asked for, and only that can change the answer.
    const AccessibilityService service(session.address(), accessibility.address(), true);
    ASSERT_TRUE(service.running());
    EXPECT_EQ(ask({.accessibilityAddress = {},
                   .sessionAddress = session.address(),
                   .asksScreenReaderStatus = true,
                   .rootWindowAddress = {}}),
              BridgeBus::Accessibility);
    EXPECT_EQ(ask({.accessibilityAddress = {},
                   .sessionAddress = session.address(),
                   .asksScreenReaderStatus = false,
                   .rootWindowAddress = {}}),
              BridgeBus::None);
}

// The bridge asks the session bus whether the accessibility service runs before the window.
TEST_F(Buses, ASessionBusThatGreetsAndThenStallsIsBlamed) {
    const FakeBus stalling(Manner::GreetsThenStalls, Transport::Unix,
                           scratch.filePath(QStringLiteral("stalling")).toStdString());
    // Without this check, a fake that failed to greet would be blamed as well, and the test would
    // pass without reaching the stall.
    ASSERT_TRUE(busGreets(stalling.address(), deadline())) << "the fake bus did not greet";
    EXPECT_EQ(ask({.accessibilityAddress = {},
                   .sessionAddress = stalling.address(),
                   .rootWindowAddress = {}}),
              BridgeBus::Session);
}

TEST_F(Buses, ThatAreNotThereAreBlamedAtOnce) {
    EXPECT_EQ(
        ask({.accessibilityAddress = {}, .sessionAddress = nowhere(), .rootWindowAddress = {}}),
        BridgeBus::Session);
    // In this case and the next the session bus greets, so the blame has to pass over it to the
    // address that leads nowhere.
    EXPECT_EQ(ask({.accessibilityAddress = nowhere(),
                   .sessionAddress = session.address(),
                   .rootWindowAddress = {}}),
              BridgeBus::Accessibility);
    EXPECT_EQ(ask({.accessibilityAddress = {},
                   .sessionAddress = session.address(),
                   .rootWindowAddress = [this] { return nowhere(); }}),
              BridgeBus::Accessibility);
}

// Where libdbus looks for the session bus, the environment set as each case says.
class TheSessionBusAddress : public ::testing::Test {
protected:
    // The environment belongs to the whole process, so what was set is kept for TearDown. The
    // values are copied into strings before unsetenv, which may invalidate the pointer from
    // getenv.
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"}) {
            if (const char* value = std::getenv(name); value != nullptr) {
                saved.emplace_back(name, value);
            }
            ::unsetenv(name);
        }
    }
    // Both variables are cleared before the saved ones return, so one that was unset before the
    // test ends unset, whatever the test gave it.
    void TearDown() override {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        ::unsetenv("XDG_RUNTIME_DIR");
        for (const auto& [name, value] : saved) {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    QTemporaryDir scratch;
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(TheSessionBusAddress, IsTheOneTheEnvironmentGivesFirst) {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "tcp:host=127.0.0.1,port=1", 1);
    ::setenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit().constData(), 1);
    // The address comes back unchanged, though nothing needs to listen there: it is only read, not
    // connected to.
    EXPECT_EQ(sessionBusAddress(), "tcp:host=127.0.0.1,port=1");
}

TEST_F(TheSessionBusAddress, IsTheUsersBusSocketWhereTheEnvironmentGivesNone) {
    // The space is there for the escaping: a D-Bus address writes such a byte as a percent sign
    // and two hex digits.
    const QString runtime = scratch.filePath(QStringLiteral("run time"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    const FakeBus bus(Manner::Silent, Transport::Unix,
                      (runtime + QStringLiteral("/bus")).toStdString());
    ASSERT_FALSE(bus.address().empty());
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "", 1);
    ::setenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit().constData(), 1);
    // An empty variable counts as none given, so the socket named bus in the runtime directory is
    // taken. The space in "run time" becomes %20.
    EXPECT_EQ(sessionBusAddress(), "unix:path=" + scratch.path().toStdString() + "/run%20time/bus");
}

TEST_F(TheSessionBusAddress, IsLeftToAutolaunchWithoutASocketThere) {
    ::setenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit().constData(), 1);
    EXPECT_EQ(sessionBusAddress(), "autolaunch:");
    // Opening the file for writing creates it under the very name looked for. It is no socket, so
    // the answer stays the same.
    QFile plainFile(scratch.filePath(QStringLiteral("bus")));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    EXPECT_EQ(sessionBusAddress(), "autolaunch:");
}

} // namespace
} // namespace window::testing
