// What start-up loads: one installed family per font, no image-format plugin, no sound library.
#include "window/style.h"
#include "window_driver.h"

#include <QFile>
#include <QFontDatabase>
#include <QRegularExpression>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace window::testing {
namespace {

const QString Face = QStringLiteral("ＭＳ Ｐゴシック");

struct FamilyCase {
    const char* name;
    QStringList installed;
    QStringList asked;
    friend std::ostream& operator<<(std::ostream& out, const FamilyCase& c) {
        return out << c.name;
    }
};

class TheFamilyAFontAsksFor : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(TheFamilyAFontAsksFor, IsTheFirstOfTheWindowsFamiliesThatIsInstalled) {
    EXPECT_EQ(familiesToAsk(fontFamilies(), GetParam().installed), GetParam().asked);
}

// The installed lists are in the system's order, which is not the window's.
INSTANTIATE_TEST_SUITE_P(
    Machines, TheFamilyAFontAsksFor,
    ::testing::Values(FamilyCase{"TheLayoutsFace",
                                 {QStringLiteral("DejaVu Sans"), QStringLiteral("IPAPGothic"),
                                  Face},
                                 {Face}},
                      FamilyCase{"IPAPGothicWithoutTheFace",
                                 {QStringLiteral("DejaVu Sans"), QStringLiteral("IPAGothic"),
                                  QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")},
                                 {QStringLiteral("IPAPGothic")}},
                      FamilyCase{"TheEarlierOfTwoLaterFallbacks",
                                 {QStringLiteral("TakaoPGothic"), QStringLiteral("VL PGothic")},
                                 {QStringLiteral("VL PGothic")}},
                      FamilyCase{"TheLastFallback",
                                 {QStringLiteral("DejaVu Sans"), QStringLiteral("TakaoPGothic")},
                                 {QStringLiteral("TakaoPGothic")}},
                      FamilyCase{"AFallbackSpelledInOtherCase",
                                 {QStringLiteral("noto sans cjk jp")},
                                 {QStringLiteral("Noto Sans CJK JP")}},
                      FamilyCase{"AllOfThemForTheSystemToSubstituteWhenNoneIsInstalled",
                                 {QStringLiteral("DejaVu Sans"), QStringLiteral("IPAGothic")},
                                 fontFamilies()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EveryControlOfTheWindow, AsksForExactlyOneFamilyAndAnInstalledOne) {
    WindowDriver driver;
    const QStringList installed = QFontDatabase::families();
    for (const game::ControlLayout& row : game::Layout()) {
        if (row.kind == game::Kind::Timer) {
            continue;
        }
        const QWidget* widget =
            row.kind == game::Kind::Window ? &driver.form1() : driver.form1().control(row.id);
        ASSERT_NE(widget, nullptr) << game::controlName(row.id);
        const QStringList families = widget->font().families();
        ASSERT_EQ(families.size(), 1)
            << game::controlName(row.id) << ": " << toUtf8(families.join(QStringLiteral(", ")));
        EXPECT_TRUE(installed.contains(families.front(), Qt::CaseInsensitive))
            << game::controlName(row.id) << ": " << toUtf8(families.front());
    }
}

// The files of shared objects mapped into this process whose paths match.
std::vector<QString> mappedFiles(const QRegularExpression& path) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw std::runtime_error("cannot read /proc/self/maps");
    }
    std::vector<QString> found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype start = line.indexOf('/'); // the path is the last field
        if (start < 0) {
            continue;
        }
        const QString file = QString::fromUtf8(line.mid(start));
        if (path.match(file).hasMatch() &&
            std::find(found.begin(), found.end(), file) == found.end()) {
            found.push_back(file);
        }
    }
    return found;
}

const QRegularExpression ImageFormatPlugin(QStringLiteral("/imageformats/libq[^/]*\\.so$"));
const QRegularExpression Canberra(QStringLiteral("/libcanberra\\.so[^/]*$"));

std::string listed(const std::vector<QString>& files) {
    std::string out;
    for (const QString& file : files) {
        out += toUtf8(file) + "\n";
    }
    return out;
}

TEST(TheWindowShown, HasOpenedNoImageFormatPlugin) {
    WindowDriver driver;
    (void)driver.form1().grab(); // every control painted, the pictures included
    EXPECT_EQ(listed(mappedFiles(ImageFormatPlugin)), "");
}

// Wayland's bell is the sound theme's, so the window has a use for libcanberra
// from the start, and still opens it only when it first rings.
TEST(TheSoundThemeBell, OpensLibcanberraAtTheFirstMissAndNotBefore) {
    WindowDriver driver(QStringLiteral("wayland"));
    ASSERT_EQ(driver.ui().bell().path(), BellPath::SoundTheme);
    (void)driver.form1().grab();
    driver.click(game::Command1);
    ASSERT_EQ(listed(mappedFiles(Canberra)), "") << "before the first miss";
    driver.click(game::Picture1(7)); // a given cell: a miss
    ASSERT_EQ(driver.ui().beeps(), 1);
    if (mappedFiles(Canberra).empty()) {
        // Opening it here, only now, tells a bell that never tried it from a
        // machine without it.
        void* library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr) {
            GTEST_SKIP() << "libcanberra.so.0 is not installed here, so the bell rang the "
                            "platform's instead: "
                         << dlerror();
        }
        dlclose(library);
        FAIL() << "libcanberra is installed, but the miss did not open it";
    }
}

} // namespace
} // namespace window::testing
