// Starting Qt's application for the game: no options passed on, and a platform that cannot start
// said plainly.
#pragma once

#include <QApplication>

#include <memory>

namespace window {

// First thing, before anything opens a file: descriptors 0 to 2 that the program was started
// without are opened on /dev/null. Left closed, the first file or socket opened would take
// one, and a message meant for standard error would be written into it (the X connection,
// say), and the window would never come.
void openStandardStreams();

// A message that cannot be written is dropped: standard error a pipe whose reader has gone
// never kills the game. Only the program's own writes are spared; SIGPIPE sent by another
// process still ends it, as it would any program.
void surviveBrokenPipes();

// The application, made from the program's name alone of its command line
// `argv`: the game takes no options, and Qt's own are not passed on either. Where no display is
// named, or Qt cannot start its platform (its plugin is not installed, or the display it would
// reach is not there), says why on standard error in Japanese and English: without a display,
// nothing comes back; a platform that fails ends the program with a failure instead of Qt's abort.
// A plugin that fails for another reason, as one does that cannot be loaded for want of memory,
// is left to Qt's own words: the game does not guess a reason.
std::unique_ptr<QApplication> startApplication(char** argv);

} // namespace window
