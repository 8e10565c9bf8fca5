// Clock benchmark: the ticks of the running game clock timed against the steady clock.
#include "stats.h"
#include "tests/support/window/window_driver.h"
#include "window/look/conversions.h"
#include "window/look/style.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Never met by a clock that works; ends a run whose clock stopped.
constexpr auto Patience = std::chrono::seconds(3);

// Returns ticks + 1 times: that of set-up at index 0 and that of tick k at index k.
std::vector<Clock::time_point> recordTicks(window::testing::WindowDriver& driver, int ticks) {
    auto* timeBox = qobject_cast<QLineEdit*>(driver.mainWindow().control(game::TimeBox));
    // The time box is written by set-up just after it starts the timer, and then at
    // every tick: what the player sees is what is timed.
    std::vector<Clock::time_point> changes;
    changes.reserve(static_cast<std::size_t>(ticks) + 1);
    // Connected before the puzzle is set, or the set-up write would be missed. The handler refers
    // to the local list, so the time text must not change once this function has returned.
    QObject::connect(timeBox, &QLineEdit::textChanged, [&changes, ticks] {
        changes.push_back(Clock::now());
        // The set-up write counts too: for 120 ticks the loop quits at the 121st change.
        if (changes.size() == static_cast<std::size_t>(ticks) + 1) {
            QCoreApplication::quit();
        }
    });
    // Looks every three seconds whether the last change is over three seconds old, so a stopped
    // clock is noticed roughly three to six seconds after its last tick. The failing exit code
    // then comes back from exec below.
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&changes] {
        if (!changes.empty() && Clock::now() - changes.back() > Patience) {
            QCoreApplication::exit(EXIT_FAILURE);
        }
    });
    watchdog.start(std::chrono::milliseconds(Patience).count());

    driver.ui().setText(game::PuzzleNumberBox, "1");
    driver.click(game::SetButton);
    // The click must write the text exactly once before the loop starts, or index k would not be
    // tick k.
    if (changes.size() != 1) {
        throw std::runtime_error("setting the puzzle did not write the time text once");
    }
    if (QApplication::exec() != EXIT_SUCCESS) {
        throw std::runtime_error("the clock stopped ticking after " +
                                 std::to_string(changes.size() - 1) + " ticks");
    }
    return changes;
}

void report(const std::vector<Clock::time_point>& changes) {
    const Clock::time_point setUp = changes.front();
    std::vector<double> k;
    std::vector<double> offsets;
    std::vector<double> intervals;
    for (std::size_t i = 1; i < changes.size(); ++i) {
        // Ticks are due whole seconds after set-up, not after the tick before, so that drift adds
        // up and shows. Ticks at 1.002 s and 2.003 s have offsets of 2 and 3 ms, but intervals of
        // 1002 and 1001 ms.
        const auto due = setUp + std::chrono::seconds(static_cast<long>(i));
        k.push_back(static_cast<double>(i));
        offsets.push_back(std::chrono::duration<double, std::milli>(changes[i] - due).count());
        intervals.push_back(
            std::chrono::duration<double, std::milli>(changes[i] - changes[i - 1]).count());
    }
    const std::size_t n = offsets.size();
    constexpr std::size_t Ends = 10;
    // With ten ticks or fewer both means cover the same ticks and can't differ.
    const std::size_t ends = std::min(Ends, n);
    const std::span<const double> all(offsets);
    const double firstMean = bench::mean(all.first(ends));
    const double lastMean = bench::mean(all.last(ends));
    // Offsets are signed, and a tick before its due time is negative. The target tests the
    // largest, so it judges lateness alone.
    const double largest = *std::max_element(offsets.begin(), offsets.end());
    const double smallest = *std::min_element(offsets.begin(), offsets.end());
    // Seconds per tick, so the slope in ms per tick is ms per second of play.
    constexpr double SecondsPerMinute = 60;
    const double perMinute = n > 1 ? bench::slope(k, offsets) * SecondsPerMinute : 0;
    // Growth the player could notice within the run: a millisecond over it.
    constexpr double NoticeableMs = 1.0;
    const double runMinutes = static_cast<double>(n) / SecondsPerMinute;
    // Both the fitted line and the means must rise by over a millisecond. A steady 0.01 ms per
    // tick over 120 ticks is 0.6 ms/min, so 1.2 ms in two minutes, with means 1.1 ms apart: that
    // grows.
    const bool grows = perMinute * runMinutes > NoticeableMs && lastMean - firstMean > NoticeableMs;
    constexpr double LargestTargetMs = 5.0;

    std::printf("The clock: %zu ticks after setting a puzzle, each against set-up + k seconds\n\n",
                n);
    std::printf("  %-36s %10s   %s\n", "", "measured", "target");
    std::printf("  %-36s %7.3f ms   under %.0f ms: %s\n", "largest offset", largest,
                LargestTargetMs, largest < LargestTargetMs ? "met" : "NOT met");
    std::printf("  %-36s %7.3f ms\n", "smallest offset", smallest);
    std::printf("  %-36s %7.3f ms\n", "median offset", bench::median(offsets));
    const std::string first = "mean offset, first " + std::to_string(ends) + " ticks";
    const std::string last = "mean offset, last " + std::to_string(ends) + " ticks";
    std::printf("  %-36s %7.3f ms\n", first.c_str(), firstMean);
    std::printf("  %-36s %7.3f ms\n", last.c_str(), lastMean);
    std::printf("  %-36s %7.3f ms/min   no growth: %s\n", "trend (least-squares slope)", perMinute,
                grows ? "NOT met, the offsets grow" : "met");
    std::printf("  %-36s %7.3f .. %.3f ms\n", "interval between ticks (min .. max)",
                *std::min_element(intervals.begin(), intervals.end()),
                *std::max_element(intervals.begin(), intervals.end()));
}

} // namespace

// bench-clock [TICKS]
int main(int argc, char** argv) {
    // Set before the application object exists, because its constructor picks the platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Keeps TICKS from Qt, and must outlive the application, which refers to it.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    window::useWindowStyle();
    constexpr int DefaultTicks = 120;
    try {
        const int ticks = argc > 1 ? std::stoi(argv[1]) : DefaultTicks;
        // A single tick is a single point, and no slope can be fitted through that.
        if (ticks < 2) {
            throw std::invalid_argument("at least two ticks");
        }
        window::testing::WindowDriver driver;
        report(recordTicks(driver, ticks));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench-clock: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
