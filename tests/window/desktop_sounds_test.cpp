// The Wayland bell as the desktop's switches let it sound: the window on a headless Weston, a
// desktop portal of the test's own on a private session bus, and a libcanberra of the test's own
// (found first on the library path) that counts the sounds it is asked to play.
#include "tests/support/game/test_names.h"
#include "tests/support/window/window_driver.h"
#include "window/platform/bell.h"
#include "window/platform/desktop_sounds.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QTest>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace window::testing {
namespace {

constexpr int AnswerPatienceMs = 10'000;

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString EventSounds = QStringLiteral("event-sounds");
const QString AudibleBell = QStringLiteral("audible-bell");
const QString SoundSpace = QStringLiteral("org.gnome.desktop.sound");
const QString WindowManagerSpace = QStringLiteral("org.gnome.desktop.wm.preferences");

// How many sounds the bell has asked libcanberra for; none before it first opened it.
int soundsPlayed() {
    void* library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) {
        return 0;
    }
    using Count = int (*)();
    const auto count = reinterpret_cast<Count>(dlsym(library, "recording_canberra_plays"));
    const int played = count != nullptr ? count() : -1;
    dlclose(library);
    EXPECT_NE(played, -1) << "the bell opened another libcanberra than the tests' own";
    return played;
}

// The desktop portal's settings, as GNOME's portal gives them: Read wraps each value in two
// variants, a setting it does not hold is an error, and a change is signalled. One that
// stalls takes each call and never answers.
class FakePortal : public QDBusVirtualObject {
public:
    void set(const QString& space, const QString& key, std::optional<bool> value) {
        const std::scoped_lock lock(mutex_);
        if (value) {
            settings_[{space, key}] = *value;
        } else {
            settings_.erase({space, key});
        }
    }
    void stall() {
        const std::scoped_lock lock(mutex_);
        stalled_ = true;
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != SettingsInterface || message.member() != QLatin1String("Read") ||
            message.arguments().size() != 2) {
            return false;
        }
        const std::scoped_lock lock(mutex_);
        if (stalled_) {
            return true;
        }
        const auto found = settings_.find(
            {message.arguments().at(0).toString(), message.arguments().at(1).toString()});
        if (found == settings_.end()) {
            connection.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("none")));
        } else {
            connection.send(message.createReply(QVariant::fromValue(
                QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(found->second)))))));
        }
        return true;
    }
    [[nodiscard]] QString introspect(const QString& /*path*/) const override { return {}; }

private:
    std::mutex mutex_;
    std::map<std::pair<QString, QString>, bool> settings_; // guarded by mutex_
    bool stalled_ = false;                                 // guarded by mutex_
};

// The portal's connection to the private session bus, its name taken for each test.
class TheWaylandBell : public ::testing::Test {
protected:
    void SetUp() override {
        const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
        ASSERT_FALSE(address.isEmpty()) << "no private session bus: run under dbus-run-session";
        bus_ = QDBusConnection::connectToBus(address, QStringLiteral("fake portal"));
        ASSERT_TRUE(bus_.isConnected());
        ASSERT_TRUE(bus_.registerVirtualObject(PortalPath, &portal_));
    }
    void TearDown() override {
        bus_.unregisterService(PortalService);
        bus_.unregisterObject(PortalPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("fake portal"));
    }

    void startThePortal() { ASSERT_TRUE(bus_.registerService(PortalService)); }

    void change(const QString& space, const QString& key, bool value) {
        portal_.set(space, key, value);
        QDBusMessage signal = QDBusMessage::createSignal(PortalPath, SettingsInterface,
                                                         QStringLiteral("SettingChanged"));
        signal << space << key << QVariant::fromValue(QDBusVariant(QVariant(value)));
        ASSERT_TRUE(bus_.send(signal));
    }

    // Until the window's bell has its answer from the bus, whatever it was.
    static void waitForTheAnswer(WindowDriver& driver) {
        const DesktopSounds* sounds = driver.view().bell().desktopSounds();
        ASSERT_NE(sounds, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([sounds] { return sounds->asked(); }, AnswerPatienceMs));
    }

    // A miss on puzzle one's given cell; returns how many sounds it played.
    static int soundsOfAMiss(WindowDriver& driver) {
        const int before = soundsPlayed();
        driver.click(game::boardCell(7));
        return soundsPlayed() - before;
    }

    FakePortal portal_;
    QDBusConnection bus_{QString()};
};

struct SwitchesCase {
    const char* name;
    bool portal;
    std::optional<bool> eventSounds;
    std::optional<bool> audibleBell;
    int sounds;
    friend std::ostream& operator<<(std::ostream& out, const SwitchesCase& c) {
        return out << c.name;
    }
};

class TheWaylandBellWithSwitches : public TheWaylandBell,
                                   public ::testing::WithParamInterface<SwitchesCase> {};

TEST_P(TheWaylandBellWithSwitches, SoundsAMissOnlyWhereTheDesktopLetsItAndCountsItAlways) {
    const SwitchesCase& given = GetParam();
    portal_.set(SoundSpace, EventSounds, given.eventSounds);
    portal_.set(WindowManagerSpace, AudibleBell, given.audibleBell);
    if (given.portal) {
        startThePortal();
    }
    WindowDriver driver;
    ASSERT_EQ(driver.view().bell().path(), BellPath::SoundTheme);
    waitForTheAnswer(driver);
    driver.click(game::SetButton);
    EXPECT_EQ(soundsOfAMiss(driver), given.sounds);
    EXPECT_EQ(driver.view().bell().rings(), 1);
    EXPECT_EQ(driver.ui().text(game::MissCountBox), "1");
}

constexpr std::optional<bool> Unknown;

INSTANTIATE_TEST_SUITE_P(
    Desktops, TheWaylandBellWithSwitches,
    ::testing::Values(SwitchesCase{"BothOn", true, true, true, 1},
                      SwitchesCase{"EventSoundsOff", true, false, true, 0},
                      SwitchesCase{"AudibleBellOff", true, true, false, 0},
                      SwitchesCase{"BothOff", true, false, false, 0},
                      SwitchesCase{"APortalWithNeither", true, Unknown, Unknown, 1},
                      SwitchesCase{"APortalWithTheBellOffAlone", true, Unknown, false, 0},
                      SwitchesCase{"NoPortal", false, Unknown, Unknown, 1}),
    support::ByName);

TEST_F(TheWaylandBell, FollowsTheSwitchesAsTheDesktopChangesThem) {
    portal_.set(SoundSpace, EventSounds, true);
    portal_.set(WindowManagerSpace, AudibleBell, true);
    startThePortal();
    WindowDriver driver;
    waitForTheAnswer(driver);
    const DesktopSounds* sounds = driver.view().bell().desktopSounds();
    driver.click(game::SetButton);
    EXPECT_EQ(soundsOfAMiss(driver), 1);

    change(SoundSpace, EventSounds, false);
    ASSERT_TRUE(QTest::qWaitFor([sounds] { return !sounds->bellMaySound(); }, AnswerPatienceMs));
    EXPECT_EQ(soundsOfAMiss(driver), 0);

    change(SoundSpace, EventSounds, true);
    ASSERT_TRUE(QTest::qWaitFor([sounds] { return sounds->bellMaySound(); }, AnswerPatienceMs));
    EXPECT_EQ(soundsOfAMiss(driver), 1);
    EXPECT_EQ(driver.ui().text(game::MissCountBox), "3");
}

TEST_F(TheWaylandBell, SoundsAsItAlwaysDidWhileAPortalThatStallsKeepsItsAnswer) {
    portal_.set(SoundSpace, EventSounds, false);
    portal_.stall();
    startThePortal();
    WindowDriver driver;
    driver.click(game::SetButton);
    EXPECT_EQ(soundsOfAMiss(driver), 1);
    EXPECT_EQ(driver.ui().text(game::MissCountBox), "1");
    // Given up on, the portal leaves no switch found.
    waitForTheAnswer(driver);
    EXPECT_EQ(soundsOfAMiss(driver), 1);
}

} // namespace
} // namespace window::testing
