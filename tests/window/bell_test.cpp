// Which bell a miss rings on each platform: the platform's own, or the sound theme's on Wayland.
#include "tests/support/window/window_driver.h"
#include "window/platform/bell.h"

#include <gtest/gtest.h>

namespace window::testing {
namespace {

struct PlatformCase {
    const char* platform;
    BellPath path;
    friend std::ostream& operator<<(std::ostream& out, const PlatformCase& c) {
        return out << c.platform;
    }
};

class TheBell : public ::testing::TestWithParam<PlatformCase> {};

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
    EXPECT_EQ(driver.view().bell().path(), GetParam().path);
    EXPECT_EQ(driver.beeps(), 1);
    EXPECT_EQ(driver.ui().text(game::MissCountBox), "1");
}

INSTANTIATE_TEST_SUITE_P(Platforms, AMiss,
                         ::testing::Values(PlatformCase{"wayland", BellPath::SoundTheme},
                                           PlatformCase{"xcb", BellPath::PlatformBell}));

} // namespace
} // namespace window::testing
