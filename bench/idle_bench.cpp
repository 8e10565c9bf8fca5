// Idle benchmark: the CPU the window takes while nothing happens but the caret blinking in the
// puzzle-number box.
#include "stats.h"
#include "tests/support/window/window_driver.h"
#include "tests/support/window/window_watch.h"
#include "window/look/style.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using window::testing::longJapaneseText;
using window::testing::PaintCounter;
using window::testing::WindowDriver;

// What a player might paste: far more than a single-line box should hold.
constexpr int PastedCharacters = 350'000;
// The caret's first blinks and the repaint after typing are not idle time.
constexpr int SettleMs = 1500;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Idle {
    double cpuPercent;
    double repaintsPerSecond;
};

class IdleBench {
public:
    IdleBench()
        : edit_(qobject_cast<QLineEdit*>(driver_.mainWindow().control(game::PuzzleNumberBox))) {
        driver_.mainWindow().activateWindow();
        if (!QTest::qWaitForWindowActive(&driver_.mainWindow())) {
            throw std::runtime_error("the window never became active: no caret would blink");
        }
    }

    // Fills the puzzle-number box with the text as the input method commits it, caret at its end,
    // then sits idle; returns how much of the text the box kept.
    int fill(const QString& text) {
        driver_.type(game::PuzzleNumberBox, text);
        if (!edit_->hasFocus()) {
            throw std::runtime_error("the puzzle-number box does not have the focus");
        }
        edit_->end(false);
        return static_cast<int>(edit_->text().size());
    }

    Idle idleFor(int seconds) {
        QTest::qWait(SettleMs);
        // Destroyed at the end of the round, it stops counting then.
        PaintCounter counter(edit_);
        const double cpuBefore = cpuSeconds();
        const Clock::time_point before = Clock::now();
        QTest::qWait(seconds * 1000);
        const double wall = std::chrono::duration<double>(Clock::now() - before).count();
        const double cpu = cpuSeconds() - cpuBefore;
        return {100 * cpu / wall, counter.paints / wall};
    }

private:
    WindowDriver driver_;
    QLineEdit* edit_;
};

struct Series {
    std::vector<double> cpu;
    std::vector<double> repaints;
    int length = 0;
};

void printRow(const char* name, const Series& s) {
    std::printf("  %-22s %7d   %6.2f %%  (%.2f .. %.2f)   %5.1f\n", name, s.length,
                bench::median(s.cpu), *std::min_element(s.cpu.begin(), s.cpu.end()),
                *std::max_element(s.cpu.begin(), s.cpu.end()), bench::median(s.repaints));
}

void run(int seconds, int rounds) {
    IdleBench bench;
    const QString pasted = longJapaneseText(PastedCharacters);
    Series empty;
    Series longest;
    // Alternating the two cases spreads any drift of the machine over both.
    for (int round = 0; round < rounds; ++round) {
        empty.length = bench.fill({});
        const Idle e = bench.idleFor(seconds);
        empty.cpu.push_back(e.cpuPercent);
        empty.repaints.push_back(e.repaintsPerSecond);

        longest.length = bench.fill(pasted);
        const Idle l = bench.idleFor(seconds);
        longest.cpu.push_back(l.cpuPercent);
        longest.repaints.push_back(l.repaintsPerSecond);
    }

    std::printf("Idle with the caret in the puzzle-number box: %d rounds of %d s per box, on %s\n",
                rounds, seconds, qPrintable(QGuiApplication::platformName()));
    std::printf("(%d Japanese characters pasted into the longest box; it keeps what it "
                "accepts)\n\n",
                PastedCharacters);
    std::printf("  %-22s %7s   %-26s %s\n", "the box holds", "chars", "CPU of one core, median",
                "repaints/s");
    printRow("nothing", empty);
    printRow("the longest it accepts", longest);

    // Noise: the spread of the empty box's own rounds, and never less than half a point.
    constexpr double TargetPercent = 2.0;
    constexpr double LeastNoise = 0.5;
    const double spread = *std::max_element(empty.cpu.begin(), empty.cpu.end()) -
                          *std::min_element(empty.cpu.begin(), empty.cpu.end());
    const double noise = std::max(LeastNoise, spread);
    const double excess = bench::median(longest.cpu) - bench::median(empty.cpu);
    const bool met = bench::median(longest.cpu) < TargetPercent && excess <= noise;
    std::printf("\n  target: under %.0f %% of a core, and no more than the empty box's within "
                "noise (%.2f points)\n",
                TargetPercent, noise);
    std::printf("  longest box over the empty one: %+.2f points: %s\n", excess,
                met ? "met" : "NOT met");
}

} // namespace

// bench-idle [SECONDS_PER_ROUND [ROUNDS]]
int main(int argc, char** argv) {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    window::useWindowStyle();
    constexpr int DefaultSeconds = 10;
    constexpr int DefaultRounds = 3;
    try {
        const int seconds = argc > 1 ? std::stoi(argv[1]) : DefaultSeconds;
        const int rounds = argc > 2 ? std::stoi(argv[2]) : DefaultRounds;
        if (seconds < 1 || rounds < 1) {
            throw std::invalid_argument("at least one second and one round");
        }
        run(seconds, rounds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench-idle: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
