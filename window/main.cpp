// The game's entry point: one window, no options.
#include "window/accessibility.h"
#include "window/conversions.h"
#include "window/main_window.h"
#include "window/style.h"
#include "window/translation.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

namespace {

constexpr const char* NoDisplay = "画面がありません。デスクトップの中から起動してください。\n"
                                  "No display: start the game from a desktop session.\n";

bool displayNamed() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
           std::getenv("QT_QPA_PLATFORM") != nullptr;
}

// What Qt's plugin loader says while it starts, before it gives up: the
// platform plugins it looked for and did not find, and whether one it found
// failed to start, as it does when its display is not there.
QStringList platformsNotFound;
bool foundPlatformFailed = false;

void notePlatformFailure(const QMessageLogContext& context, const QString& message) {
    if (context.category == nullptr || qstrcmp(context.category, "qt.qpa.plugin") != 0) {
        return;
    }
    static const QRegularExpression failure(
        QStringLiteral(R"re(Could not (find|load) the Qt platform plugin "([^"]+)")re"));
    if (const QRegularExpressionMatch match = failure.match(message); match.hasMatch()) {
        if (match.captured(1) == QLatin1String("find")) {
            platformsNotFound.append(match.captured(2));
        } else {
            foundPlatformFailed = true;
        }
    }
}

// Debian ships the Wayland plugins apart from the rest of Qt's.
std::string pluginNotInstalled(const QString& name) {
    const std::string plugin = window::toUtf8(name);
    std::string text = "Qt の画面プラグイン「" + plugin + "」がありません。";
    if (name == QLatin1String("wayland") || name == QLatin1String("wayland-egl")) {
        return text + "qt6-wayland パッケージを入れてください。\nThe Qt platform plugin \"" +
               plugin + "\" is not installed: install the Debian package qt6-wayland.\n";
    }
    return text + "\nThe Qt platform plugin \"" + plugin + "\" is not installed.\n";
}

// Qt aborts when it cannot start a platform; while the application starts,
// that is the player's problem to hear about plainly, not a crash: either the
// platform's plugin is not installed, or the display it would reach is not there.
QtMessageHandler qtHandler = nullptr;

void startingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        for (const QString& name : platformsNotFound) {
            std::fputs(pluginNotInstalled(name).c_str(), stderr);
        }
        if (foundPlatformFailed || platformsNotFound.isEmpty()) {
            std::fputs(NoDisplay, stderr);
        }
        std::_Exit(EXIT_FAILURE);
    }
    notePlatformFailure(context, message);
    if (qtHandler != nullptr) {
        qtHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

// Runs some work once, just after the window is first drawn: Qt paints the
// whole window while it handles the window's first expose, and a zero timer
// started then fires once that is over. It deletes itself when done.
class AfterFirstDrawing final : public QObject {
public:
    AfterFirstDrawing(QWindow* window, std::function<void()> work)
        : QObject(window), window_(window), work_(std::move(work)) {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] {
            work_();
            deleteLater();
        });
        window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Expose && window_->isExposed()) {
            window_->removeEventFilter(this);
            timer_.start(0);
        }
        return false;
    }

private:
    QWindow* window_;
    std::function<void()> work_;
    QTimer timer_;
};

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
    // Joined when main returns; its work is done long before.
    const std::jthread sessionBus = window::openSessionBusAhead();
    window::useJapaneseQtTexts(app);
    // Desktops match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.yorubena.Yorubena"));
    window::useWindowStyle();
    window::MainWindow mainWindow;
    mainWindow.show();
    // The font check waits until the window is drawn: run before, it would load
    // the faces of every caption while the window waits to appear; by then the
    // drawing has loaded them, and the check costs next to nothing.
    new AfterFirstDrawing(mainWindow.windowHandle(), window::warnWithoutJapaneseFace);
    return QApplication::exec();
}
