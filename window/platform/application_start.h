// Starting Qt's application for the game: no options passed on, and a platform that cannot start
// said plainly.
#pragma once

#include <QApplication>

#include <memory>

namespace window {

// The application, made from the program's name alone of its command line
// `argv`: the game takes no options, and Qt's own are not passed on either. Where no display is
// named, or Qt cannot start its platform (its plugin is not installed, or the display it would
// reach is not there), says why on standard error in Japanese and English: without a display,
// nothing comes back; a platform that fails ends the program with a failure instead of Qt's abort.
std::unique_ptr<QApplication> startApplication(char** argv);

} // namespace window
