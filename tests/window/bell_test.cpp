// Which bell a miss rings on each platform: the platform's own, or the sound theme's on Wayland;
// and whether the desktop's switches let the sound theme's bell sound.
#include "tests/support/game/test_names.h"
#include "tests/support/window/window_driver.h"
#include "window/platform/bell.h"
#include "window/platform/desktop_sounds.h"

#include <QDBusVariant>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace window::testing {
namespace {

// Pairs a Qt platform name with the path its bell must take. Both suites below use it, the first
// on the choice alone and the second through a whole window.
struct PlatformCase {
    const char* platform;
    BellPath path;
    friend std::ostream& operator<<(std::ostream& out, const PlatformCase& c) {
        return out << c.platform;
    }
};

class TheBell : public ::testing::TestWithParam<PlatformCase> {};

// Asks the choosing function directly, so no window is needed and platforms can be listed that the
// window test leaves out. Both wayland and wayland-egl must give the sound theme.
TEST_P(TheBell, RingsByThePathThatSoundsOnThePlatform) {
    EXPECT_EQ(bellPathFor(QLatin1String(GetParam().platform)), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(Platforms, TheBell,
                         ::testing::Values(PlatformCase{"wayland", BellPath::SoundTheme},
                                           PlatformCase{"wayland-egl", BellPath::SoundTheme},
                                           PlatformCase{"xcb", BellPath::PlatformBell},
                                           PlatformCase{"offscreen", BellPath::PlatformBell},
                                           PlatformCase{"eglfs", BellPath::PlatformBell}));

class AMiss : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(AMiss, RingsTheBellOfItsPlatformOnceAndGoesOnEvenWithoutASoundCard) {
    WindowDriver driver(QLatin1String(GetParam().platform));
    driver.click(game::SetButton);
    driver.click(game::boardCell(7)); // a given cell: a miss
    // The path shows which bell was picked and the count that it rang exactly once. The miss count
    // of 1 shows that the game went on to record the miss.
    EXPECT_EQ(driver.view().bell().path(), GetParam().path);
    EXPECT_EQ(driver.beeps(), 1);
    EXPECT_EQ(driver.ui().text(game::MissCountBox), "1");
}

INSTANTIATE_TEST_SUITE_P(Platforms, AMiss,
                         ::testing::Values(PlatformCase{"wayland", BellPath::SoundTheme},
                                           PlatformCase{"xcb", BellPath::PlatformBell}));

// GNOME's event sounds, then its audible bell; none where the desktop did not say.
struct SwitchesCase {
    const char* name;
    SwitchStates states;
    bool sounds;
    friend std::ostream& operator<<(std::ostream& out, const SwitchesCase& c) {
        return out << c.name;
    }
};

class TheDesktopsSwitches : public ::testing::TestWithParam<SwitchesCase> {};

// A switch that was not found counts as on, so only a known false silences the bell: {Unknown,
// Unknown} sounds, while {false, Unknown} does not.
TEST_P(TheDesktopsSwitches, LetTheBellSoundUnlessOneFoundIsOff) {
    EXPECT_EQ(bellMaySound(GetParam().states), GetParam().sounds);
}

// An empty optional stands for a switch that was not found, which must stay distinct from one
// found to be off.
constexpr std::optional<bool> Unknown;

// Two switches with three states each make nine pairs, and all nine are listed.
INSTANTIATE_TEST_SUITE_P(
    Switches, TheDesktopsSwitches,
    ::testing::Values(SwitchesCase{"NoneFound", {Unknown, Unknown}, true},
                      SwitchesCase{"BothOn", {true, true}, true},
                      SwitchesCase{"EventSoundsOnAlone", {true, Unknown}, true},
                      SwitchesCase{"AudibleBellOnAlone", {Unknown, true}, true},
                      SwitchesCase{"EventSoundsOff", {false, true}, false},
                      SwitchesCase{"AudibleBellOff", {true, false}, false},
                      SwitchesCase{"BothOff", {false, false}, false},
                      SwitchesCase{"EventSoundsOffAlone", {false, Unknown}, false},
                      SwitchesCase{"AudibleBellOffAlone", {Unknown, false}, false}),
    support::ByName);

// The expected state is empty where the value must not be taken for a switch at all.
struct ValueCase {
    const char* name;
    QVariant value;
    std::optional<bool> state;
    friend std::ostream& operator<<(std::ostream& out, const ValueCase& c) { return out << c.name; }
};

// Adds one D-Bus variant layer around a value. Nested calls add one layer each, so
// wrapped(wrapped(x)) is x inside two variants.
QVariant wrapped(const QVariant& value) {
    return QVariant::fromValue(QDBusVariant(value));
}

class ASwitchOnTheBus : public ::testing::TestWithParam<ValueCase> {};

// The type decides, not what the value could convert to. QVariant would turn both the string
// "false" and the integer 0 into false, and a bell would then be silenced by something that is no
// boolean; here they give no state. Three layers are one too many, so even the false inside them
// goes unread.
TEST_P(ASwitchOnTheBus, IsReadAsABooleanInUpToTwoVariantsAndAsNothingElse) {
    EXPECT_EQ(switchState(GetParam().value), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ASwitchOnTheBus,
    ::testing::Values(
        ValueCase{"Bare", QVariant(false), false},
        ValueCase{"InAVariant", wrapped(QVariant(false)), false},
        ValueCase{"InTwoVariants", wrapped(wrapped(QVariant(true))), true},
        ValueCase{"InThreeVariants", wrapped(wrapped(wrapped(QVariant(false)))), std::nullopt},
        ValueCase{"AString", wrapped(wrapped(QVariant(QStringLiteral("false")))), std::nullopt},
        ValueCase{"AnInteger", wrapped(wrapped(QVariant(0))), std::nullopt},
        ValueCase{"AnEmptyVariant", wrapped(QVariant()), std::nullopt},
        ValueCase{"Nothing", QVariant(), std::nullopt}),
    support::ByName);

} // namespace
} // namespace window::testing
