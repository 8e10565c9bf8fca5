// The game's entry point: one window, no options.
#include "window/game_window/main_window.h"
#include "window/look/style.h"
#include "window/platform/application_start.h"
#include "window/platform/japanese_face.h"
#include "window/platform/session_bus.h"
#include "window/platform/translation.h"
#include "window/platform/window_icon.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

namespace {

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

int main(int /*argc*/, char** argv) {
    window::startQtsDBusThread();
    const std::unique_ptr<QApplication> app = window::startApplication(argv);
    if (app == nullptr) {
        return EXIT_FAILURE;
    }
    window::ScreenReaderBuses screenReaderBuses;
    window::useJapaneseQtTexts(*app);
    // Desktops match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.yorubena.Yorubena"));
    window::useWindowIcon();
    window::useWindowStyle();
    window::useWindowFont();
    screenReaderBuses.settle();
    window::MainWindow mainWindow;
    mainWindow.show();
    // The font check waits until the window is drawn: run before, it would load
    // the faces of every caption while the window waits to appear; by then the
    // drawing has loaded them, and the check costs next to nothing.
    new AfterFirstDrawing(mainWindow.windowHandle(), window::warnWithoutJapaneseFace);
    return QApplication::exec();
}
