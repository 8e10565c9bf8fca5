// The window on a Wayland compositor: its size with the decorations Qt draws, its title and app id,
// the face of the title bar as the compositor shows it, its rendering, and the bell of a miss.
#include "tests/support/window/window_driver.h"
#include "window/look/conversions.h"
#include "window/look/style.h"
#include "window/platform/bell.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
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

// The compositor's whole output as it shows it, taken by Weston's own screenshot client
// (offered only by a Weston started with --debug, drawing with its pixman renderer).
QImage screenshot() {
    QTemporaryDir folder;
    if (!folder.isValid()) {
        throw std::runtime_error("no folder for the screenshot");
    }
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForStarted()) {
        throw std::runtime_error("weston-screenshooter does not start");
    }
    // The window's events go on being handled meanwhile, as the compositor may ask.
    (void)QTest::qWaitFor([&shooter] { return shooter.state() == QProcess::NotRunning; },
                          static_cast<int>(std::chrono::milliseconds(Patience).count()));
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    if (shooter.state() != QProcess::NotRunning || shooter.exitCode() != 0 || shots.size() != 1) {
        throw std::runtime_error("weston-screenshooter took no screenshot: " +
                                 shooter.readAllStandardError().toStdString());
    }
    return QImage(folder.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
}

// Where `image` lies in `screen`, found by the pixels of a part of it: its top-left corner.
std::optional<QPoint> findIn(const QImage& screen, const QImage& image, const QRect& part) {
    for (int y = 0; y + part.height() <= screen.height(); ++y) {
        for (int x = 0; x + part.width() <= screen.width(); ++x) {
            bool same = true;
            for (int dy = 0; same && dy < part.height(); ++dy) {
                for (int dx = 0; same && dx < part.width(); ++dx) {
                    same = screen.pixel(x + dx, y + dy) ==
                           image.pixel(part.left() + dx, part.top() + dy);
                }
            }
            if (same) {
                return QPoint(x, y) - part.topLeft();
            }
        }
    }
    return std::nullopt;
}

// How wide the ink of a text is in a band of an image: from the first to the last column
// holding a pixel unlike the background; 0 for none.
int inkWidth(const QImage& image, const QRect& band, QRgb background) {
    int first = -1;
    int last = -1;
    for (int x = band.left(); x <= band.right(); ++x) {
        for (int y = band.top(); y <= band.bottom(); ++y) {
            if (image.pixel(x, y) != background) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

// The width of the title's ink drawn as Qt's Wayland title bar draws it: the font it is
// given at 14 pixels, on the bar's background.
int titleInkWidth(const QString& title, QFont font, QRgb background) {
    font.setPixelSize(14);
    QImage image(800, 30, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, title);
    painter.end();
    return inkWidth(image, image.rect(), background);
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

// Weston, like GNOME's compositor for Wayland windows, draws no title bar: Qt draws one
// itself, and what it draws is read off the compositor's screen. The title's ink must be
// as wide as in the window's proportional face; the desktop's default face, monospaced
// on a Japanese desktop (FC_LANG=ja here), draws it wider.
TEST_F(OnWayland, TheTitleBarShowsTheTitleInTheWindowsOwnFace) {
    WindowDriver driver;
    MainWindow& mainWindow = driver.mainWindow();
    waitForTheFrame(mainWindow);
    QTest::qWait(500); // until the compositor has shown the frame
    const QImage content = mainWindow.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage screen = screenshot();

    // The window is found by the top-left corner of the board, and its title bar above it.
    const QPoint cell = mainWindow.control(game::boardCell(0))->pos();
    const std::optional<QPoint> at =
        findIn(screen, content, QRect(cell - QPoint(4, 4), QSize(40, 40)));
    ASSERT_TRUE(at.has_value()) << "the window is not on the screen";
    const QMargins frame = mainWindow.windowHandle()->frameMargins();
    const QRect bar(at->x() - frame.left(), at->y() - frame.top(),
                    content.width() + frame.left() + frame.right(), frame.top());
    ASSERT_TRUE(screen.rect().contains(bar)) << "the title bar is off the screen";
    // The buttons take the bar's right end; the title is centred well clear of both ends.
    const QRgb background = screen.pixel(bar.left() + 8, bar.center().y());
    const QRect titleBand = bar.adjusted(8, 4, -100, -4);
    const int shown = inkWidth(screen, titleBand, background);

    const QString title = mainWindow.windowTitle();
    const int inWindowFace = titleInkWidth(title, layoutFont({}), background);
    const int inDefaultFace =
        titleInkWidth(title, QFontDatabase::systemFont(QFontDatabase::GeneralFont), background);
    constexpr int Tolerance = 2;
    ASSERT_GT(std::abs(inWindowFace - inDefaultFace), 2 * Tolerance)
        << "the two faces draw the title alike, " << inWindowFace << " pixels wide";
    EXPECT_NEAR(shown, inWindowFace, Tolerance)
        << "the title bar shows the title " << shown << " pixels wide; the window's face draws it "
        << inWindowFace << " wide, the desktop's default face " << inDefaultFace;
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
    ASSERT_EQ(driver.view().bell().path(), BellPath::SoundTheme);
    driver.click(game::SetButton);
    driver.click(game::boardCell(7)); // a given cell of puzzle 1: a miss
    EXPECT_EQ(driver.view().bell().rings(), 1);
    EXPECT_EQ(driver.ui().text(game::MissCountBox), "1");
}

} // namespace
} // namespace window::testing
