// The buses Qt's screen-reader bridge needs: asked off the main thread whether they greet in time,
// and the bridge switched off for the run where one does not.
#pragma once

#include <chrono>
#include <memory>

namespace window {

struct BusAsking;

// The asking, from the moment the application exists until the first control is built. On the
// platforms whose screen-reader bridge speaks D-Bus (X11, Wayland), each bus the bridge will use,
// found as the bridge finds it, must greet a connection within a moment: the bridge joins its
// buses while the first control is built, and a bus that takes the connection and stalls would
// keep the window away for good, as a stopped bus daemon would until it runs again. Where one
// does not greet in time, or the asking cannot be done, the bridge is given no bus for this
// run and standard error says so; the game plays on without screen readers.
class ScreenReaderBuses {
public:
    // Starts the asking on a thread of its own, which nothing ever waits for past the
    // deadline, and which ends by itself.
    ScreenReaderBuses();
    ScreenReaderBuses(const ScreenReaderBuses&) = delete;
    ScreenReaderBuses& operator=(const ScreenReaderBuses&) = delete;
    ScreenReaderBuses(ScreenReaderBuses&&) = delete;
    ScreenReaderBuses& operator=(ScreenReaderBuses&&) = delete;
    ~ScreenReaderBuses();

    // Before the first control is built: waits for the answer, until the deadline at most,
    // and where a bus has not greeted switches the bridge off and says so.
    void settle();

private:
    std::shared_ptr<BusAsking> asking_;
    std::chrono::steady_clock::time_point deadline_;
};

// Whether settle() switched this run's bridge off.
bool screenReaderBridgeSwitchedOff();

// First thing, before the application: starts the thread on which Qt's D-Bus makes every
// connection, and keeps libdbus from ending the program where a bus that goes away leads
// Qt's D-Bus to call it wrongly. The bridge waits for that thread whatever bus it is given, even
// one that fails at once: a thread that never starts would keep the window away for good. Started
// before any other, it is the last to find too little memory left for a thread.
void startQtsDBusThread();

} // namespace window
