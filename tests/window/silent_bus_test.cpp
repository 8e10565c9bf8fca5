// The real program on an X screen whose desktop buses fall short of a greeting, each handed over
// in each way a desktop hands it: its window still comes, and it says that screen readers are off
// exactly where it switched them off. Run on a private X screen (on_a_private_x_screen.sh).
#include "tests/support/game/test_names.h"
#include "tests/support/window/fake_bus.h"
#include "tests/support/window/test_buses.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace window::testing {
namespace {

// Long against the half second the program waits for a bus; short against libdbus's own wait.
constexpr int PatienceMs = 8'000;
const QString WindowTitle = QStringLiteral("tovimarギャラリー\u3000ヨルベナ");
const QString SessionBusSilent = QStringLiteral("The session bus does not answer");
const QString AccessibilityBusSilent = QStringLiteral("The accessibility bus does not answer");
const QString NotAnswering = QStringLiteral("does not answer");

struct Outcome {
    bool windowShown = false;
    qint64 windowAfterMs = -1;
    QString stderrText;
    // What an AT-SPI client found of the program on the accessibility bus.
    bool joined = false;
    bool controlsFound = false;
    // The processes the program had started and not reaped, a moment after its window showed.
    std::vector<qint64> children;
    // Whether it was still running when the test ended it.
    bool stillRunning = false;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << (outcome.windowShown
                 ? "window shown after " + std::to_string(outcome.windowAfterMs) + " ms"
                 : std::string("no window"))
         << (outcome.joined ? "; on the accessibility bus" : "")
         << (outcome.controlsFound ? ", its controls found" : "")
         << (outcome.children.empty() ? "" : "; processes of its own left") << "; standard error:\n"
         << outcome.stderrText.toStdString();
}

// The children of every thread of process `pid`, running or not yet reaped.
std::vector<qint64> childrenOf(qint64 pid) {
    std::vector<qint64> found;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list(tasks.filePath(task + QStringLiteral("/children")));
        if (!list.open(QIODevice::ReadOnly)) {
            continue;
        }
        for (const QByteArray& child : list.readAll().split(' ')) {
            if (!child.trimmed().isEmpty()) {
                found.push_back(child.trimmed().toLongLong());
            }
        }
    }
    return found;
}

bool windowViewable() {
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-name"), WindowTitle});
    xwininfo.waitForFinished();
    return QString::fromUtf8(xwininfo.readAllStandardOutput())
        .contains(QLatin1String("Map State: IsViewable"));
}

// An AT-SPI client's look at the accessibility bus: whether the program `pid` is on it, and
// with a control named `name` somewhere under its root.
void lookOnTheBus(const QString& address, qint64 pid, const QString& name, Outcome& outcome) {
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("at-spi client"));
    const auto disconnect =
        qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("at-spi client")); });
    if (!bus.isConnected()) {
        return;
    }
    const QString accessible = QStringLiteral("org.a11y.atspi.Accessible");
    for (const QString& peer : bus.interface()->registeredServiceNames().value()) {
        if (!peer.startsWith(QLatin1Char(':')) ||
            bus.interface()->servicePid(peer).value() != static_cast<uint>(pid)) {
            continue;
        }
        outcome.joined = true;
        const std::function<bool(const QString&, int)> holds = [&](const QString& path, int depth) {
            QDBusMessage nameCall = QDBusMessage::createMethodCall(
                peer, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("Get"));
            nameCall << accessible << QStringLiteral("Name");
            const QDBusReply<QDBusVariant> found = bus.call(nameCall);
            if (found.isValid() && found.value().variant().toString() == name) {
                return true;
            }
            const QDBusMessage children = bus.call(QDBusMessage::createMethodCall(
                peer, path, accessible, QStringLiteral("GetChildren")));
            if (depth == 0 || children.type() != QDBusMessage::ReplyMessage ||
                children.arguments().isEmpty()) {
                return false;
            }
            const QDBusArgument list = children.arguments().constFirst().value<QDBusArgument>();
            std::vector<QString> paths;
            list.beginArray();
            while (!list.atEnd()) {
                QString service;
                QDBusObjectPath child;
                list.beginStructure();
                list >> service >> child;
                list.endStructure();
                paths.push_back(child.path());
            }
            list.endArray();
            return std::any_of(paths.begin(), paths.end(),
                               [&](const QString& child) { return holds(child, depth - 1); });
        };
        outcome.controlsFound = holds(QStringLiteral("/org/a11y/atspi/accessible/root"), 6);
        return;
    }
}

// Starts the program on the X screen with the environment `set`, waits until its window is on
// the screen or the patience runs out, looks for its controls on `accessibilityBus` where one
// is named (until they are found where `controlsAwaited`), and ends it. A shell sets `limits`
// first, where there are any.
Outcome run(const std::vector<std::pair<QString, QString>>& set,
            const QString& accessibilityBus = {}, bool controlsAwaited = false,
            const QString& limits = {}, int watchedMs = 0) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
        env.remove(QLatin1String(name));
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Qt's bridge comes up only for a screen reader, or when told to always.
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    // A null value takes the variable away.
    for (const auto& [name, value] : set) {
        if (value.isNull()) {
            env.remove(name);
        } else {
            env.insert(name, value);
        }
    }
    QProcess program;
    program.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    if (limits.isEmpty()) {
        program.start(QStringLiteral(YORUBENA_PROGRAM), {});
    } else {
        program.start(QStringLiteral("bash"),
                      {QStringLiteral("-c"), limits + QStringLiteral(" && exec \"$0\""),
                       QStringLiteral(YORUBENA_PROGRAM)});
    }
    EXPECT_TRUE(program.waitForStarted());
    Outcome outcome;
    while (program.state() == QProcess::Running && clock.elapsed() < PatienceMs &&
           !outcome.windowShown) {
        outcome.windowShown = windowViewable();
        if (!outcome.windowShown) {
            program.waitForFinished(50);
        }
    }
    if (outcome.windowShown) {
        outcome.windowAfterMs = clock.elapsed();
        // The asking is over by the time the window shows, or a moment later.
        for (int i = 0; i < 20; ++i) {
            outcome.children = childrenOf(program.processId());
            if (outcome.children.empty()) {
                break;
            }
            program.waitForFinished(50);
        }
    }
    // The bridge joins the bus a moment after the window shows.
    while (outcome.windowShown && !accessibilityBus.isEmpty() &&
           !(controlsAwaited ? outcome.controlsFound : outcome.joined) &&
           program.state() == QProcess::Running && clock.elapsed() < PatienceMs * 2) {
        lookOnTheBus(accessibilityBus, program.processId(), QStringLiteral("問題セット"), outcome);
        if (!outcome.joined) {
            program.waitForFinished(100);
        }
    }
    if (outcome.windowShown && watchedMs > 0) {
        program.waitForFinished(watchedMs);
    }
    outcome.stillRunning = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished();
    outcome.stderrText = QString::fromUtf8(program.readAllStandardError());
    return outcome;
}

// What the bus is.
enum class Bus {
    Silent,
    Garbage,
    StallsAfterOk,
    HangsUp,
    Refusing,      // nothing listens there
    StoppedDaemon, // a real bus daemon, stopped
    Healthy,       // a real bus daemon
};

// How the program is handed it.
enum class FoundBy { SessionAddress, AccessibilityAddress, RootWindow, HandedOutBySession };

std::string nameOf(Bus bus) {
    constexpr std::array names{"silent",   "garbage",        "stalls_after_ok", "hangs_up",
                               "refusing", "stopped_daemon", "healthy"};
    return names.at(static_cast<std::size_t>(bus));
}

std::string nameOf(FoundBy way) {
    constexpr std::array names{"session_address", "accessibility_address", "root_window",
                               "handed_out_by_the_session"};
    return names.at(static_cast<std::size_t>(way));
}

// A case over the real program on the private X screen, with a scratch folder of its own.
// The screen never resets, so what a case sets on its root window is taken off again.
template <typename Param> class OnThePrivateXScreen : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY"))
            << "run on an X screen: on_a_private_x_screen.sh";
    }
    void TearDown() override {
        if (rootWindowSet_) {
            QProcess::execute(
                QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("-remove"), QStringLiteral("AT_SPI_BUS")});
        }
    }

    void setOnTheRootWindow(const std::string& address) {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xprop"),
                                    {QStringLiteral("-root"), QStringLiteral("-f"),
                                     QStringLiteral("AT_SPI_BUS"), QStringLiteral("8s"),
                                     QStringLiteral("-set"), QStringLiteral("AT_SPI_BUS"),
                                     QString::fromStdString(address)}),
                  0);
        rootWindowSet_ = true;
    }

    QTemporaryDir scratch;

private:
    bool rootWindowSet_ = false;
};

class TheProgram : public OnThePrivateXScreen<std::tuple<Bus, FoundBy>> {};

TEST_P(TheProgram, ShowsItsWindowAndSaysSoExactlyWhereItSwitchesScreenReadersOff) {
    const auto [kind, way] = GetParam();
    // The bus under test, of whichever kind.
    std::optional<FakeBus> fake;
    std::optional<BusDaemon> daemon;
    std::string address;
    switch (kind) {
    case Bus::Silent:
    case Bus::Garbage:
    case Bus::StallsAfterOk:
    case Bus::HangsUp:
        fake.emplace(static_cast<Manner>(kind), Transport::Unix,
                     scratch.filePath(QStringLiteral("bus")).toStdString());
        address = fake->address();
        break;
    case Bus::Refusing:
        address = "unix:path=" + scratch.filePath(QStringLiteral("nothing")).toStdString();
        break;
    case Bus::StoppedDaemon:
    case Bus::Healthy:
        daemon.emplace();
        address = daemon->address();
        break;
    }
    ASSERT_FALSE(address.empty()) << "the bus did not start";
    // The session bus, where it is not the one under test, greets.
    std::optional<BusDaemon> session;
    std::optional<AccessibilityService> service;
    std::vector<std::pair<QString, QString>> set;
    if (way == FoundBy::SessionAddress) {
        set.emplace_back(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                         QString::fromStdString(address));
    } else {
        session.emplace();
        ASSERT_FALSE(session->address().empty()) << "dbus-daemon did not start";
        set.emplace_back(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                         QString::fromStdString(session->address()));
    }
    if (way == FoundBy::AccessibilityAddress) {
        set.emplace_back(QStringLiteral("AT_SPI_BUS_ADDRESS"), QString::fromStdString(address));
    } else if (way == FoundBy::RootWindow) {
        setOnTheRootWindow(address);
    } else if (way == FoundBy::HandedOutBySession) {
        service.emplace(session->address(), address);
        ASSERT_TRUE(service->running());
    }
    if (kind == Bus::StoppedDaemon) {
        daemon->stop();
    }
    const bool healthy = kind == Bus::Healthy;
    // Qt's bridge of Qt 6.4 joins a bus it is given by AT_SPI_BUS_ADDRESS or the root window,
    // but starts serving its controls there only once the session's service has told it that
    // screen readers are on: an AT-SPI client finds them over a bus the session handed out.
    const bool served = way == FoundBy::HandedOutBySession;
    const Outcome outcome =
        run(set,
            healthy && way != FoundBy::SessionAddress ? QString::fromStdString(address) : QString(),
            served);
    EXPECT_TRUE(outcome.windowShown) << ::testing::PrintToString(outcome);
    if (healthy) {
        EXPECT_FALSE(outcome.stderrText.contains(NotAnswering))
            << ::testing::PrintToString(outcome);
    } else {
        EXPECT_TRUE(outcome.stderrText.contains(
            way == FoundBy::SessionAddress ? SessionBusSilent : AccessibilityBusSilent))
            << ::testing::PrintToString(outcome);
    }
    if (healthy && way != FoundBy::SessionAddress) {
        EXPECT_TRUE(served ? outcome.controlsFound : outcome.joined)
            << ::testing::PrintToString(outcome);
    }
    RecordProperty("window_after_ms", std::to_string(outcome.windowAfterMs));
}

INSTANTIATE_TEST_SUITE_P(
    Buses, TheProgram,
    ::testing::Combine(::testing::Values(Bus::Silent, Bus::Garbage, Bus::StallsAfterOk,
                                         Bus::HangsUp, Bus::Refusing, Bus::StoppedDaemon,
                                         Bus::Healthy),
                       ::testing::Values(FoundBy::SessionAddress, FoundBy::AccessibilityAddress,
                                         FoundBy::RootWindow, FoundBy::HandedOutBySession)),
    [](const auto& info) {
        return nameOf(std::get<0>(info.param)) + "_" + nameOf(std::get<1>(info.param));
    });

// The program's standard streams as a careless launcher leaves them, with a session bus that
// never greets, so that the program has something to say before its window: the window comes
// all the same, and the program is still running when it does.
struct StreamsCase {
    const char* name;
    const char* shell; // run by the shell before the program replaces it
    bool messageSeen;  // whether standard error still reaches the test
};

void PrintTo(const StreamsCase& streams, std::ostream* out) {
    *out << streams.name;
}

class TheProgramsStreams : public OnThePrivateXScreen<StreamsCase> {};

TEST_P(TheProgramsStreams, NeitherHideTheWindowNorEndTheGame) {
    const FakeBus silent(Manner::Silent, Transport::Unix,
                         scratch.filePath(QStringLiteral("bus")).toStdString());
    ASSERT_FALSE(silent.address().empty());
    const Outcome outcome = run(
        {{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromStdString(silent.address())}},
        {}, false, QString::fromLatin1(GetParam().shell));
    EXPECT_TRUE(outcome.windowShown) << ::testing::PrintToString(outcome);
    EXPECT_EQ(outcome.stderrText.contains(SessionBusSilent), GetParam().messageSeen)
        << ::testing::PrintToString(outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, TheProgramsStreams,
    ::testing::Values(StreamsCase{"standard_error_closed", "exec 2>&-", false},
                      StreamsCase{"all_three_closed", "exec 0<&- 1>&- 2>&-", false},
                      // The reader of the pipe has gone before the program writes.
                      StreamsCase{"standard_error_a_pipe_with_no_reader",
                                  "exec 2> >(exec true) && sleep 0.2", false}),
    support::ByName);

// An accessibility bus that greets the asking, and each connection after it, then closes the
// connection at once, as a bus that goes away does: the bridge joins it and loses it, and the
// game plays on.
class ABusThatGoesAway : public OnThePrivateXScreen<FoundBy> {};

TEST_P(ABusThatGoesAway, NeverTakesTheGameWithIt) {
    const FakeBus bus(Manner::ClosesAfterHello, Transport::Unix,
                      scratch.filePath(QStringLiteral("bus")).toStdString());
    ASSERT_FALSE(bus.address().empty());
    const BusDaemon session;
    ASSERT_FALSE(session.address().empty()) << "dbus-daemon did not start";
    std::vector<std::pair<QString, QString>> set{
        {QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromStdString(session.address())}};
    std::optional<AccessibilityService> service;
    if (GetParam() == FoundBy::AccessibilityAddress) {
        set.emplace_back(QStringLiteral("AT_SPI_BUS_ADDRESS"),
                         QString::fromStdString(bus.address()));
    } else if (GetParam() == FoundBy::RootWindow) {
        setOnTheRootWindow(bus.address());
    } else {
        service.emplace(session.address(), bus.address());
        ASSERT_TRUE(service->running());
    }
    const Outcome outcome = run(set, {}, false, {}, 2'000);
    EXPECT_TRUE(outcome.windowShown) << ::testing::PrintToString(outcome);
    EXPECT_TRUE(outcome.stillRunning) << ::testing::PrintToString(outcome);
}

INSTANTIATE_TEST_SUITE_P(Ways, ABusThatGoesAway,
                         ::testing::Values(FoundBy::AccessibilityAddress, FoundBy::RootWindow,
                                           FoundBy::HandedOutBySession),
                         [](const ::testing::TestParamInfo<FoundBy>& info) {
                             return nameOf(info.param);
                         });

// A session bus reached through a program the connection starts: the asking starts it, and
// leaves nothing of it behind, whether it runs on or could not start.
class TheProgramsAsking : public ::testing::TestWithParam<const char*> {};

TEST_P(TheProgramsAsking, LeavesNoProgramItStartedBehind) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY"))
        << "run on an X screen: on_a_private_x_screen.sh";
    const Outcome outcome =
        run({{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(GetParam())}});
    EXPECT_TRUE(outcome.windowShown) << ::testing::PrintToString(outcome);
    EXPECT_TRUE(outcome.children.empty()) << ::testing::PrintToString(outcome);
    EXPECT_TRUE(outcome.stderrText.contains(SessionBusSilent)) << ::testing::PrintToString(outcome);
}

INSTANTIATE_TEST_SUITE_P(Unixexec, TheProgramsAsking,
                         ::testing::Values("unixexec:path=/bin/sleep,argv1=300",
                                           "unixexec:path=/nonexistent/bus"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return info.index == 0 ? std::string("a_program_that_runs_on")
                                                    : std::string("a_program_not_there");
                         });

// The session's accessibility service hands out a bus that greets, and never says whether a
// screen reader is on, which the bridge asks on the main thread before the window, unless it
// is told to be on always.
TEST(TheProgramWithAStallingAccessibilityService, ShowsItsWindowWithoutScreenReaders) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY"))
        << "run on an X screen: on_a_private_x_screen.sh";
    const BusDaemon session;
    const BusDaemon accessibility;
    ASSERT_FALSE(session.address().empty()) << "dbus-daemon did not start";
    ASSERT_FALSE(accessibility.address().empty()) << "dbus-daemon did not start";
    const AccessibilityService service(session.address(), accessibility.address(), true);
    ASSERT_TRUE(service.running());
    const Outcome outcome = run(
        {{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromStdString(session.address())},
         {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QString()}});
    // Shown long before Qt's own wait for the answer would end.
    EXPECT_TRUE(outcome.windowShown) << ::testing::PrintToString(outcome);
    EXPECT_TRUE(outcome.stderrText.contains(AccessibilityBusSilent))
        << ::testing::PrintToString(outcome);
    RecordProperty("window_after_ms", std::to_string(outcome.windowAfterMs));
}

// A session bus that greets, then answers nothing more: the bridge's question whether the
// accessibility service runs, asked on the main thread before the window, would wait for it.
TEST(TheProgramWithASessionBusThatStallsAfterGreeting, ShowsItsWindowWithoutScreenReaders) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY"))
        << "run on an X screen: on_a_private_x_screen.sh";
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const FakeBus session(Manner::GreetsThenStalls, Transport::Unix,
                          scratch.filePath(QStringLiteral("bus")).toStdString());
    ASSERT_FALSE(session.address().empty());
    const Outcome outcome = run(
        {{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromStdString(session.address())}});
    EXPECT_TRUE(outcome.windowShown) << ::testing::PrintToString(outcome);
    EXPECT_TRUE(outcome.stderrText.contains(SessionBusSilent)) << ::testing::PrintToString(outcome);
    RecordProperty("window_after_ms", std::to_string(outcome.windowAfterMs));
}

// Where no thread but the first can be made, the asking's thread cannot start: the program
// starts without screen readers, and neither aborts nor waits. Every thread's stack is made
// larger than what is left of the address space once one is made, whatever the build's size.
TEST(TheProgramShortOfMemory, StartsWithoutScreenReadersWhenNoThreadCanBeMadeToAskTheBus) {
#ifdef YORUBENA_SANITIZED
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
#endif
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY"))
        << "run on an X screen: on_a_private_x_screen.sh";
    const BusDaemon session;
    ASSERT_FALSE(session.address().empty()) << "dbus-daemon did not start";
    const Outcome outcome = run(
        {{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromStdString(session.address())}},
        {}, false, QStringLiteral("ulimit -s 1000000 && ulimit -v 1400000"));
    EXPECT_TRUE(outcome.windowShown) << ::testing::PrintToString(outcome);
    EXPECT_TRUE(outcome.stderrText.contains(SessionBusSilent)) << ::testing::PrintToString(outcome);
    EXPECT_FALSE(outcome.stderrText.contains(QLatin1String("terminate called")))
        << ::testing::PrintToString(outcome);
}

} // namespace
} // namespace window::testing
