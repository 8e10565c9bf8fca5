// Runs the window tests inside one QApplication, on Qt's offscreen platform unless told otherwise.
#include "window/look/style.h"
#include "window/platform/session_bus.h"
#include "window/platform/translation.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#ifdef WINDOW_TESTS_SCALE_FACTOR
    // A screen of double density, as the high-density tests need it.
    qputenv("QT_SCALE_FACTOR", WINDOW_TESTS_SCALE_FACTOR);
#endif
    testing::InitGoogleTest(&argc, argv);
    window::startQtsDBusThread();
    QApplication app(argc, argv);
    // As the program does, so that the tests over a real AT-SPI bus meet the bus
    // as the program opens it.
    window::ScreenReaderBuses screenReaderBuses;
    window::useJapaneseQtTexts(app);
    window::useWindowStyle();
    window::useWindowFont();
    screenReaderBuses.settle();
    return RUN_ALL_TESTS();
}
