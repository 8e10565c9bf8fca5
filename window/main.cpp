// The game's entry point: one window, no options.
#include "window/game_window/main_window.h"
#include "window/look/style.h"
#include "window/platform/application_start.h"
#include "window/platform/held_keys.h"
#include "window/platform/japanese_face.h"
#include "window/platform/session_bus.h"
#include "window/platform/translation.h"
#include "window/platform/window_icon.h"

#include <QApplication>

#include <cstdlib>
#include <memory>

namespace {

// Start-up is a ritual whose order matters, each step for the reason beside it:
//   1. The standard streams open and broken pipes survived, before anything opens a file or
//      writes a message.
//   2. Qt's D-Bus thread, before the application: the screen-reader bridge waits for that
//      thread whatever bus it is given, and the first thread made is the last to find too
//      little memory left; libdbus is told, before any thread reads the environment, not to
//      end the program on a bus that goes away.
//   3. The application, then at once the asking of the bridge's buses, which needs the
//      application's platform and X connection. The asking mirrors what the bridge of Qt 6.4
//      asks before the window: AT_SPI_BUS_ADDRESS alone where it is set; else the session
//      bus, whether its org.a11y.Bus runs, whether a screen reader is on and the bus it
//      hands out, outranked by the root window's AT_SPI_BUS. It runs on a thread of its own
//      while the next steps load.
//   4. Qt's Japanese texts, the desktop's name for the window, its icon, the style and the font.
//   5. settle(), before the first widget: the bridge joins its buses while the first control
//      is built, and where a bus has not greeted it must be switched off by then.
//   6. The window, and a held key told apart from its repeats.
//   7. The check for a Japanese face, once the window is shown: it says on standard error
//      which package to install where the machine has no Japanese face.

// Step 1.
void prepareTheProcess() {
    window::openStandardStreams();
    window::surviveBrokenPipes();
}

// Step 4.
void dressTheApplication(QApplication& app) {
    window::useJapaneseQtTexts(app);
    // Desktops match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.yorubena.Yorubena"));
    window::useWindowIcon();
    window::useWindowStyle();
    window::useWindowFont();
}

} // namespace

int main(int /*argc*/, char** argv) {
    prepareTheProcess();
    window::startQtsDBusThread();
    const std::unique_ptr<QApplication> app = window::startApplication(argv);
    if (app == nullptr) {
        return EXIT_FAILURE;
    }
    window::ScreenReaderBuses screenReaderBuses;
    dressTheApplication(*app);
    screenReaderBuses.settle();
    window::MainWindow mainWindow;
    const window::HeldKeys heldKeys(nullptr);
    mainWindow.show();
    window::warnWithoutJapaneseFace();
    return QApplication::exec();
}
