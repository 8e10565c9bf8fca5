// Keys held down on a real X server, whose own auto-repeat presses them again and again while
// the test sleeps: each acts once per hold, as a single press does. Run on a private X screen
// (on_a_private_x_screen.sh), with the keys pressed and let go through XTEST by xdotool.
#include "tests/support/window/window_driver.h"
#include "window/platform/held_keys.h"
#include "window/widgets/picture_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
// xkb.h names a member `explicit`, which C++ reserves.
// NOLINTNEXTLINE(clang-diagnostic-keyword-macro,cppcoreguidelines-macro-usage)
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

namespace window::testing {
namespace {

// How the server sends a held key's repeats: as presses alone, as the game asks it to, or as
// the release and press pairs it sends a program that does not ask.
enum class Repeats { PressesAlone, ReleasePressPairs };

// The control that has the focus while the key is held, and the one whose click is counted.
enum class On { GivenBoardCell, EmptyBoardCell, TileRow, SetButton, AnswerButton };

struct HeldCase {
    const char* name;
    const char* xKey; // as xdotool names it
    Qt::Key qtKey;
    On on;
};

void PrintTo(const HeldCase& held, std::ostream* out) {
    *out << held.name;
}

constexpr int Holds = 3;
// Long against the server's repeat rate set below: a hold is some fifty presses.
constexpr int HoldMs = 800;

// The server repeats fast, so that a hold is many presses, each one more chance to count.
void repeatFast() {
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("xset"),
                          {QStringLiteral("r"), QStringLiteral("on"), QStringLiteral("r"),
                           QStringLiteral("rate"), QStringLiteral("30"), QStringLiteral("60")}),
        0);
}

// Changes the connection's XKB flags as a program that never asked for detectable auto-repeat
// has them, and waits until the server has taken the change.
void sendPairs() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    const std::unique_ptr<xcb_xkb_per_client_flags_reply_t, decltype(&std::free)> reply(
        xcb_xkb_per_client_flags_reply(
            x11->connection(),
            xcb_xkb_per_client_flags(x11->connection(), XCB_XKB_ID_USE_CORE_KBD,
                                     XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0, 0),
            nullptr),
        &std::free);
    ASSERT_NE(reply, nullptr);
    ASSERT_EQ(reply->value & XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0U);
}

// Counts the presses of one key that reach a window, first ones and repeats alike.
class PressCounter final : public QObject {
public:
    explicit PressCounter(Qt::Key key) : key_(key) {}
    int presses = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<const QKeyEvent*>(event)->key() == key_) {
            ++presses;
        }
        return false;
    }

private:
    Qt::Key key_;
};

class AKeyHeldOnTheXServer : public ::testing::TestWithParam<std::tuple<HeldCase, Repeats>> {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "run on an X screen: on_a_private_x_screen.sh, with QT_QPA_PLATFORM=xcb";
        repeatFast();
        if (std::get<1>(GetParam()) == Repeats::ReleasePressPairs) {
            sendPairs();
        }
        driver.activate();
    }

    // Presses the key through the X server, keeps it down while the window takes what the
    // server sends, and lets it go.
    void hold(const char* xKey) {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                    {QStringLiteral("keydown"), QString::fromLatin1(xKey)}),
                  0);
        QTest::qWait(HoldMs);
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                    {QStringLiteral("keyup"), QString::fromLatin1(xKey)}),
                  0);
        // What the server sent before the release is taken before the next hold.
        QTest::qWait(100);
    }

    game::Operations& ui() { return driver.ui(); }
    QtView& view() { return driver.view(); }

    HeldKeys heldKeys{nullptr};
    WindowDriver driver;
};

TEST_P(AKeyHeldOnTheXServer, ActsOncePerHoldHoweverOftenTheServerRepeatsIt) {
    const auto& [held, repeats] = GetParam();
    // Puzzle 1, set by its number: the answer is hidden, and cell 7 is given.
    driver.type(game::PuzzleNumberBox, QStringLiteral("1"));
    driver.click(game::SetButton);
    QObject* counted = nullptr;
    switch (held.on) {
    case On::GivenBoardCell:
        view().pictureBox(game::boardCell(7))->focusByKeyboard();
        counted = view().pictureBox(game::boardCell(7));
        break;
    case On::EmptyBoardCell: // the digit chooses the third tile, and the focus stays
        view().pictureBox(game::boardCell(0))->focusByKeyboard();
        counted = view().pictureBox(game::tile(2));
        break;
    case On::TileRow:
        view().pictureBox(game::tile(0))->focusByKeyboard();
        counted = view().pictureBox(game::tile(2));
        break;
    case On::SetButton:
        driver.mainWindow().control(game::SetButton)->setFocus(Qt::TabFocusReason);
        counted = driver.mainWindow().control(game::SetButton);
        break;
    case On::AnswerButton:
        driver.mainWindow().control(game::AnswerButton)->setFocus(Qt::TabFocusReason);
        counted = driver.mainWindow().control(game::AnswerButton);
        break;
    }
    int clicks = 0;
    if (auto* box = qobject_cast<PictureBox*>(counted)) {
        QObject::connect(box, &PictureBox::clicked, [&clicks] { ++clicks; });
    } else {
        QObject::connect(qobject_cast<QAbstractButton*>(counted), &QAbstractButton::clicked,
                         [&clicks] { ++clicks; });
    }
    PressCounter counter(held.qtKey);
    driver.mainWindow().windowHandle()->installEventFilter(&counter);
    for (int i = 0; i < Holds; ++i) {
        hold(held.xKey);
    }
    // The server did repeat: many more presses reached the window than the holds.
    EXPECT_GT(counter.presses, Holds * 10);
    EXPECT_EQ(clicks, Holds) << counter.presses << " presses";
    if (held.on == On::GivenBoardCell) {
        EXPECT_EQ(ui().text(game::MissCountBox), std::to_string(Holds));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AKeyHeldOnTheXServer,
    ::testing::Combine(
        ::testing::Values(
            HeldCase{"space_on_a_given_cell", "space", Qt::Key_Space, On::GivenBoardCell},
            HeldCase{"enter_on_a_given_cell", "Return", Qt::Key_Return, On::GivenBoardCell},
            HeldCase{"keypad_enter_on_a_given_cell", "KP_Enter", Qt::Key_Enter, On::GivenBoardCell},
            HeldCase{"digit_on_a_board_cell", "3", Qt::Key_3, On::EmptyBoardCell},
            HeldCase{"digit_in_the_tile_row", "3", Qt::Key_3, On::TileRow},
            HeldCase{"enter_on_the_set_button", "Return", Qt::Key_Return, On::SetButton},
            HeldCase{"space_on_the_answer_button", "space", Qt::Key_Space, On::AnswerButton}),
        ::testing::Values(Repeats::PressesAlone, Repeats::ReleasePressPairs)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Repeats::PressesAlone ? "_presses_alone"
                                                                 : "_release_press_pairs");
    });

} // namespace
} // namespace window::testing
