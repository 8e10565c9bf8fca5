// The window on a Wayland compositor: its size with the decorations Qt draws, its title and app id,
// its rendering, and the bell of a miss.
#include "tests/support/window/window_driver.h"
#include "window/look/conversions.h"
#include "window/platform/bell.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

namespace window::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto Patience = 30s;

QString layoutCaption() {
    for (const game::ControlLayout& row : game::layout()) {
        if (row.id == game::TheWindow) {
            return toQString(row.text);
        }
    }
    throw std::logic_error("the layout has no window");
}

// A key of the desktop entry's group, as a desktop reads it.
QString desktopEntry(const QString& key) {
    QFile file(QStringLiteral(YORUBENA_DESKTOP_ENTRY));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read the desktop entry");
    }
    const QString prefix = key + QLatin1Char('=');
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size()).trimmed();
        }
    }
    throw std::runtime_error("the desktop entry has no " + key.toStdString());
}

// The desktop file's name less ".desktop": the app id that desktops match windows by.
QString desktopFileId() {
    QString name = QStringLiteral(YORUBENA_DESKTOP_ENTRY).section(QLatin1Char('/'), -1);
    name.chop(static_cast<qsizetype>(sizeof(".desktop") - 1));
    return name;
}

// Until the window has been fitted to its outer size; a window that never is
// fails where its size is compared.
void waitForTheFrame(const MainWindow& mainWindow) {
    constexpr int FittingMs = 2000;
    (void)QTest::qWaitFor(
        [&mainWindow] { return mainWindow.frameGeometry().size() == MainWindow::OuterSize; },
        FittingMs);
}

class OnWayland : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            << "run by run_under_weston.sh, not on "
            << QGuiApplication::platformName().toStdString();
    }
};

TEST_F(OnWayland, TheWindowMapsAtTheLayoutsOuterSizeWithQtsDecorationsInsideIt) {
    WindowDriver driver;
    MainWindow& mainWindow = driver.mainWindow();
    QWindow* window = mainWindow.windowHandle();
    // Weston draws no decorations: Qt draws them itself, around the widgets but
    // within the window's own surface.
    const QMargins frame = window->frameMargins();
    ASSERT_GT(frame.top(), 0) << "no title bar drawn by Qt";
    waitForTheFrame(mainWindow);
    EXPECT_EQ(mainWindow.frameGeometry().size(), MainWindow::OuterSize);
    EXPECT_EQ(mainWindow.size(), MainWindow::OuterSize.shrunkBy(frame));
    EXPECT_TRUE(window->isExposed());
    // The controls keep their places: the frame fits around them, not over them.
    EXPECT_EQ(mainWindow.control(game::boardCell(0))->pos(), QPoint(40, 16));
}

TEST_F(OnWayland, TheWindowIsTitledWithTheLayoutsCaptionThatEndsInTheEntrysJapaneseName) {
    WindowDriver driver;
    EXPECT_EQ(driver.mainWindow().windowHandle()->title(), layoutCaption());
    EXPECT_TRUE(layoutCaption().endsWith(desktopEntry(QStringLiteral("Name[ja]"))))
        << desktopEntry(QStringLiteral("Name[ja]")).toStdString();
}

// The real program, as the compositor hears it: Wayland's own protocol log.
TEST_F(OnWayland, TheProgramGivesTheCompositorItsTitleTheDesktopEntrysAppIdAndItsOuterSize) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    program.setProcessEnvironment(env);
    program.setReadChannel(QProcess::StandardError);
    program.start(QStringLiteral(YORUBENA_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());
    // The window's surface is the one its xdg_surface is made for; the first
    // buffer attached to it is the first picture shown: the window has mapped.
    static const QRegularExpression windowSurface(
        QStringLiteral(R"(get_xdg_surface\(new id xdg_surface@\d+, (wl_surface@\d+)\))"));
    QString log;
    QString mapped;
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (program.state() == QProcess::Running && std::chrono::steady_clock::now() < deadline &&
           (mapped.isEmpty() || !log.contains(mapped))) {
        program.waitForReadyRead(100);
        log += QString::fromUtf8(program.readAllStandardError());
        if (const auto surface = windowSurface.match(log); surface.hasMatch()) {
            mapped = surface.captured(1) + QStringLiteral(".attach(wl_buffer");
        }
    }
    program.kill();
    program.waitForFinished();
    ASSERT_TRUE(!mapped.isEmpty() && log.contains(mapped)) << "the window never mapped:\n"
                                                           << log.toStdString();

    EXPECT_TRUE(log.contains(QStringLiteral("set_title(\"%1\")").arg(layoutCaption())));
    EXPECT_TRUE(log.contains(QStringLiteral("set_app_id(\"%1\")").arg(desktopFileId())))
        << desktopFileId().toStdString();
    // The last window geometry before the first picture is the size it maps with.
    static const QRegularExpression geometry(
        QStringLiteral(R"(set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\))"));
    const QString beforeMapping = log.left(log.indexOf(mapped));
    QRegularExpressionMatch last;
    for (const QRegularExpressionMatch& match : geometry.globalMatch(beforeMapping)) {
        last = match;
    }
    ASSERT_TRUE(last.hasMatch()) << "no window geometry before the first picture";
    EXPECT_EQ(QSize(last.captured(1).toInt(), last.captured(2).toInt()), MainWindow::OuterSize);
}

TEST_F(OnWayland, TheWindowRendersPixelForPixelAsOnTheOffscreenPlatform) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString offscreenGrab = scratch.filePath(QStringLiteral("offscreen.png"));
    QProcess grabber;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    grabber.setProcessEnvironment(env);
    grabber.start(QStringLiteral(WINDOW_GRAB_PROGRAM), {offscreenGrab});
    ASSERT_TRUE(grabber.waitForFinished(std::chrono::milliseconds(Patience).count()));
    ASSERT_EQ(grabber.exitCode(), 0) << grabber.readAllStandardError().toStdString();
    const QImage offscreen = QImage(offscreenGrab).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(offscreen.isNull());

    WindowDriver driver;
    waitForTheFrame(driver.mainWindow());
    const QImage wayland =
        driver.mainWindow().grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The two frames differ, and so the inner sizes: the area both show is compared.
    const QRect shared = offscreen.rect() & wayland.rect();
    ASSERT_GT(shared.height(), 600) << "too little of the window to compare";
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = shared.top(); y <= shared.bottom(); ++y) {
        for (int x = shared.left(); x <= shared.right(); ++x) {
            if (offscreen.pixel(x, y) != wayland.pixel(x, y)) {
                if (differing++ == 0) {
                    first = QPoint(x, y);
                }
            }
        }
    }
    EXPECT_EQ(differing, 0) << "first at (" << first.x() << ", " << first.y() << ")";
}

TEST_F(OnWayland, AMissRingsTheSoundThemesBell) {
    WindowDriver driver;
    ASSERT_EQ(driver.ui().bell().path(), BellPath::SoundTheme);
    driver.click(game::SetButton);
    driver.click(game::boardCell(7)); // a given cell of puzzle 1: a miss
    EXPECT_EQ(driver.ui().bell().rings(), 1);
    EXPECT_EQ(driver.ui().text(game::MissCountBox), "1");
}

} // namespace
} // namespace window::testing
