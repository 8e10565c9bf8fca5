// The game's entry point: one window, no options.
#include "window/conversions.h"
#include "window/main_window.h"
#include "window/style.h"
#include "window/translation.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* NoDisplay = "画面がありません。デスクトップの中から起動してください。\n"
                                  "No display: start the game from a desktop session.\n";

bool displayNamed() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
           std::getenv("QT_QPA_PLATFORM") != nullptr;
}

// Qt aborts when it cannot reach the display it was given; while the
// application starts, that is the player's problem to hear about plainly, not a crash.
QtMessageHandler qtHandler = nullptr;

void startingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(NoDisplay, stderr);
        std::_Exit(EXIT_FAILURE);
    }
    if (qtHandler != nullptr) {
        qtHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!displayNamed()) {
        std::fputs(NoDisplay, stderr);
        return EXIT_FAILURE;
    }
    // The game takes no options: Qt's own are not passed on either.
    int qtArgc = 1;
    (void)argc;
    qtHandler = qInstallMessageHandler(startingHandler);
    QApplication app(qtArgc, argv);
    qInstallMessageHandler(qtHandler);
    window::useJapaneseQtTexts(app);
    // Desktops match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.yorubena.Yorubena"));
    window::useWindowStyle();
    window::MainWindow mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
