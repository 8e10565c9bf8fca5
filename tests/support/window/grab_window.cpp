// Saves a grab of the window as it first appears, to compare one platform's rendering with
// another's.
#include "tests/support/window/window_driver.h"
#include "window/look/style.h"

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <exception>

// window-grab FILE.png
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: window-grab FILE.png\n", stderr);
        return EXIT_FAILURE;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    window::useWindowStyle();
    window::useWindowFont();
    try {
        window::testing::WindowDriver driver;
        if (!driver.mainWindow().grab().toImage().save(QString::fromLocal8Bit(argv[1]))) {
            std::fprintf(stderr, "window-grab: cannot write %s\n", argv[1]);
            return EXIT_FAILURE;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window-grab: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
