// What start-up spares: fonts of one installed family, no image-format plugin, no sound library
// before the first bell; and a label drawn after its caption, font or size changed as a new one
// is.
#include "tests/support/game/test_names.h"
#include "tests/support/window/window_driver.h"
#include "window/look/style.h"
#include "window/widgets/label.h"

#include <QFile>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QTest>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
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
    support::ByName);

TEST(EveryControlOfTheWindow, AsksForExactlyOneFamilyAndAnInstalledOne) {
    WindowDriver driver;
    const QStringList installed = QFontDatabase::families();
    for (const game::ControlLayout& row : game::layout()) {
        if (row.kind() == game::Kind::Timer) {
            continue;
        }
        const QWidget* widget = row.kind() == game::Kind::Window
                                    ? &driver.mainWindow()
                                    : driver.mainWindow().control(row.id);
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
    (void)driver.mainWindow().grab(); // every control painted, the pictures included
    EXPECT_EQ(listed(mappedFiles(ImageFormatPlugin)), "");
}

// Wayland's bell is the sound theme's, so the window has a use for libcanberra
// from the start, and still opens it only when it first rings.
TEST(TheSoundThemeBell, OpensLibcanberraAtTheFirstMissAndNotBefore) {
    WindowDriver driver(QStringLiteral("wayland"));
    ASSERT_EQ(driver.view().bell().path(), BellPath::SoundTheme);
    (void)driver.mainWindow().grab();
    driver.click(game::SetButton);
    ASSERT_EQ(listed(mappedFiles(Canberra)), "") << "before the first miss";
    driver.click(game::boardCell(7)); // a given cell: a miss
    ASSERT_EQ(driver.beeps(), 1);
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

// What a label shows: its caption, its font's size and its place in pixels.
struct LabelState {
    const char* caption;
    double points;
    QRect geometry;
};

struct LabelCase {
    const char* name;
    LabelState before;
    LabelState after; // differs from before in one thing only
    friend std::ostream& operator<<(std::ostream& out, const LabelCase& c) { return out << c.name; }
};

// Twenty full-width characters: two lines in 240 pixels at 11.25 points, which
// a label 40 pixels high holds; at 18 points or in 100 pixels they take more
// lines than that, so the label shows one line instead.
constexpr const char* LongCaption = "４Ｘ４のワクの縦・横・対角線の４個のワクに";

std::unique_ptr<Label> labelIn(QWidget& parent, const LabelState& state) {
    game::ControlLayout row;
    row.id = game::MessageLine;
    row.text = state.caption;
    row.font = {state.points};
    auto label = std::make_unique<Label>(row, &parent);
    label->setGeometry(state.geometry);
    label->show();
    return label;
}

class ALabelAlreadyDrawn : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ALabelAlreadyDrawn, IsDrawnAsANewLabelAfterItsCaptionFontOrSizeChanged) {
    const LabelCase& c = GetParam();
    // Shown, as a hidden widget is sent its size again at every grab.
    QWidget parent;
    parent.resize(300, 100);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    const std::unique_ptr<Label> changed = labelIn(parent, c.before);
    (void)changed->grab(); // laid out for the first paint
    if (std::string_view(c.before.caption) != c.after.caption) {
        changed->setCaption(QString::fromUtf8(c.after.caption));
    }
    if (c.before.points != c.after.points) {
        changed->setFont(layoutFont({c.after.points}));
    }
    if (c.before.geometry != c.after.geometry) {
        changed->setGeometry(c.after.geometry);
    }
    const std::unique_ptr<Label> fresh = labelIn(parent, c.after);
    EXPECT_EQ(changed->grab().toImage(), fresh->grab().toImage());
}

INSTANTIATE_TEST_SUITE_P(Changes, ALabelAlreadyDrawn,
                         ::testing::Values(LabelCase{"Caption",
                                                     {"", 11.25, {0, 0, 240, 40}},
                                                     {LongCaption, 11.25, {0, 0, 240, 40}}},
                                           LabelCase{"Font",
                                                     {LongCaption, 11.25, {0, 0, 240, 40}},
                                                     {LongCaption, 18, {0, 0, 240, 40}}},
                                           LabelCase{"Size",
                                                     {LongCaption, 11.25, {0, 0, 240, 40}},
                                                     {LongCaption, 11.25, {0, 0, 100, 40}}}),
                         support::ByName);

} // namespace
} // namespace window::testing
