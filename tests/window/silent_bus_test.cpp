// The real program on an X screen whose desktop bus does not answer: its window still comes, and
// it says that screen readers are off. Run on a private X screen (on_a_private_x_screen.sh).
#include "tests/support/window/listening_socket.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/types.h>

#include <csignal>
#include <cstring>
#include <ostream>
#include <string>

namespace {

constexpr int PatienceMs = 15'000;
const QString WindowTitle = QStringLiteral("tovimarギャラリー\u3000ヨルベナ");
const QString SessionBusSilent = QStringLiteral("The session bus does not answer");
const QString AccessibilityBusSilent = QStringLiteral("The accessibility bus does not answer");

// A session bus daemon of the test's own, stopped as a debugger or the
// desktop's freezing of a session would stop it, and let go at the end.
class BusDaemon {
public:
    BusDaemon() {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address")});
        if (daemon_.waitForStarted() && daemon_.waitForReadyRead(PatienceMs)) {
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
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

    [[nodiscard]] const QString& address() const { return address_; }
    void stop() { ::kill(static_cast<pid_t>(daemon_.processId()), SIGSTOP); }

private:
    QProcess daemon_;
    QString address_;
};

struct Outcome {
    bool windowShown = false;
    qint64 windowAfterMs = -1;
    QString stderrText;
};

class TheProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY"))
            << "run on an X screen: on_a_private_x_screen.sh";
    }

    [[nodiscard]] QString silentAddress() const {
        return QStringLiteral("unix:path=") + scratch.filePath(QStringLiteral("silent-bus"));
    }

    // Starts the program on the X screen with the buses `set` and waits until
    // its window is on the screen, or the patience runs out; then ends it.
    Outcome run(const std::vector<std::pair<QString, QString>>& set) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                                 "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
            env.remove(QLatin1String(name));
        }
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Qt's bridge comes up only for a screen reader, or when told to always.
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        for (const auto& [name, value] : set) {
            env.insert(name, value);
        }
        QProcess program;
        program.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        program.start(QStringLiteral(YORUBENA_PROGRAM), {});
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
        }
        program.kill();
        program.waitForFinished();
        outcome.stderrText = QString::fromUtf8(program.readAllStandardError());
        return outcome;
    }

    QTemporaryDir scratch;

private:
    static bool windowViewable() {
        QProcess xwininfo;
        xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-name"), WindowTitle});
        xwininfo.waitForFinished();
        return QString::fromUtf8(xwininfo.readAllStandardOutput())
            .contains(QLatin1String("Map State: IsViewable"));
    }
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << (outcome.windowShown
                 ? "window shown after " + std::to_string(outcome.windowAfterMs) + " ms"
                 : std::string("no window"))
         << "; standard error:\n"
         << outcome.stderrText.toStdString();
}

TEST_F(TheProgram, ShowsItsWindowWhenTheSessionBusTakesTheConnectionAndNeverAnswers) {
    const window::testing::ListeningSocket bus(
        scratch.filePath(QStringLiteral("silent-bus")).toStdString());
    ASSERT_TRUE(bus.listening());
    const Outcome outcome = run({{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), silentAddress()}});
    EXPECT_TRUE(outcome.windowShown) << ::testing::PrintToString(outcome);
    EXPECT_TRUE(outcome.stderrText.contains(SessionBusSilent)) << ::testing::PrintToString(outcome);
    RecordProperty("window_after_ms", std::to_string(outcome.windowAfterMs));
}

TEST_F(TheProgram, ShowsItsWindowWhenTheSessionBusDaemonIsStopped) {
    BusDaemon daemon;
    ASSERT_FALSE(daemon.address().isEmpty()) << "dbus-daemon did not start";
    daemon.stop();
    const Outcome outcome = run({{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), daemon.address()}});
    EXPECT_TRUE(outcome.windowShown) << ::testing::PrintToString(outcome);
    EXPECT_TRUE(outcome.stderrText.contains(SessionBusSilent)) << ::testing::PrintToString(outcome);
    RecordProperty("window_after_ms", std::to_string(outcome.windowAfterMs));
}

TEST_F(TheProgram, ShowsItsWindowWhenTheAccessibilityBusItIsGivenNeverAnswers) {
    const window::testing::ListeningSocket bus(
        scratch.filePath(QStringLiteral("silent-bus")).toStdString());
    ASSERT_TRUE(bus.listening());
    BusDaemon session; // answering: only the accessibility bus is silent
    ASSERT_FALSE(session.address().isEmpty()) << "dbus-daemon did not start";
    const Outcome outcome = run({{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), session.address()},
                                 {QStringLiteral("AT_SPI_BUS_ADDRESS"), silentAddress()}});
    EXPECT_TRUE(outcome.windowShown) << ::testing::PrintToString(outcome);
    EXPECT_TRUE(outcome.stderrText.contains(AccessibilityBusSilent))
        << ::testing::PrintToString(outcome);
    RecordProperty("window_after_ms", std::to_string(outcome.windowAfterMs));
}

// A bus that answers is not spoken of.
TEST_F(TheProgram, SaysNothingOfTheBusWhenItAnswers) {
    BusDaemon session;
    ASSERT_FALSE(session.address().isEmpty()) << "dbus-daemon did not start";
    const Outcome outcome = run({{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), session.address()}});
    EXPECT_TRUE(outcome.windowShown) << ::testing::PrintToString(outcome);
    EXPECT_FALSE(outcome.stderrText.contains(QLatin1String("does not answer")))
        << ::testing::PrintToString(outcome);
}

} // namespace
