// The game's entry point: one window, no options.
#include "form1.h"
#include "look.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts when it finds no screen; say so plainly instead.
bool displayAvailable() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
           std::getenv("QT_QPA_PLATFORM") != nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (!displayAvailable()) {
        std::fputs("画面がありません。デスクトップの中から起動してください。\n"
                   "No display: start the game from a desktop session (DISPLAY or "
                   "WAYLAND_DISPLAY is not set).\n",
                   stderr);
        return EXIT_FAILURE;
    }
    // The game takes no options: Qt's own are not passed on either.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    (void)argc;
    window::useWindowStyle();
    window::Form1 form1;
    form1.show();
    return QApplication::exec();
}
