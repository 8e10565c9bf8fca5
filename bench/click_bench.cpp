// Click benchmark: real mouse clicks on board cells, timed until the repaint they cause is over.
#include "game/catalogue.h"
#include "stats.h"
#include "tests/support/window/window_driver.h"
#include "window/look/conversions.h"
#include "window/look/style.h"
#include "window/widgets/picture_box.h"

#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using window::testing::WindowDriver;

// Far beyond any repaint; ends a run where the click changed nothing.
constexpr auto Patience = std::chrono::seconds(2);
// The tenth miss would end the game; nine leave every placement possible.
constexpr int MissesPerGame = 9;

// Notes when the watched widget's paint event has returned, and when the
// repaint that painted it (the window's update request) has returned.
class TimedApplication final : public QApplication {
public:
    TimedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    // Forgets both earlier times, so a repaint seen for one click can't end the wait for the next.
    // It has to be called before the press, or the paint that follows may not be noted.
    void watch(const QObject* widget) {
        watched_ = widget;
        painted_.reset();
        repainted_.reset();
    }
    [[nodiscard]] const std::optional<Clock::time_point>& painted() const { return painted_; }
    [[nodiscard]] const std::optional<Clock::time_point>& repainted() const { return repainted_; }

    // The window's update request delivers the paint events, so calls to this method nest: the
    // inner one returns first and sets painted_, then the outer one returns and sets repainted_.
    // The type is read before delivery so that the event isn't touched afterwards.
    bool notify(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool result = QApplication::notify(receiver, event);
        if (type == QEvent::Paint && receiver == watched_ && watched_ != nullptr) {
            painted_ = Clock::now();
        } else if (type == QEvent::UpdateRequest && painted_ && !repainted_) {
            // The receiver isn't compared here. Requiring painted_ skips requests that return
            // before the watched widget is painted, and requiring an empty repainted_ keeps the
            // first time if more requests follow.
            repainted_ = Clock::now();
        }
        return result;
    }

private:
    // Only compared by address, never dereferenced.
    const QObject* watched_ = nullptr;
    std::optional<Clock::time_point> painted_;
    std::optional<Clock::time_point> repainted_;
};

// Parallel lists: a timed click adds one entry to both, so either size is the number of clicks.
struct Samples {
    std::vector<double> painted;
    std::vector<double> repainted;
};

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

class Player {
public:
    Player(TimedApplication& app, WindowDriver& driver) : app_(app), driver_(driver) {}

    // Plays whole games, puzzle after puzzle, until `clicks` board clicks are timed.
    void play(int clicks) {
        // The remainder wraps round the catalogue and the added 1 makes numbers start at 1, so
        // game PuzzleCount plays puzzle 1 again. The click target is passed on so that a game can
        // stop part-way.
        for (int game = 0; timed() < clicks; ++game) {
            playOneGame(game % game::PuzzleCount + 1, clicks);
        }
    }

    Samples placements;
    Samples misses;

private:
    // Clicks on the Set button and the tiles go straight to the driver, add no samples and so
    // don't count.
    [[nodiscard]] int timed() const {
        return static_cast<int>(placements.painted.size() + misses.painted.size());
    }

    void playOneGame(int number, int clicks) {
        driver_.ui().setText(game::PuzzleNumberBox, std::to_string(number));
        driver_.click(game::SetButton);
        // The result is dereferenced untested, so the number must be in the catalogue; play keeps
        // it from 1 to PuzzleCount.
        const game::Puzzle puzzle = *game::puzzleCatalogue(number);
        std::vector<int> empty;
        for (int cell = 0; cell < game::CellCount; ++cell) {
            if (puzzle.givenDigits.at(static_cast<std::size_t>(cell)) == 0) {
                empty.push_back(cell);
            }
        }
        // A new order each game, the same each run.
        std::shuffle(empty.begin(), empty.end(), random_);
        int missCount = 0;
        for (std::size_t j = 0; j < empty.size() && timed() < clicks; ++j) {
            const int cell = empty[j];
            const int digit = puzzle.answerDigits.at(static_cast<std::size_t>(cell));
            // The two kinds of miss alternate. At j = 0 the piece is placed and the filled cell
            // clicked again; at j = 1 a wrong piece is tried before the right one. Each round adds
            // one miss, so unless the click target comes first, the nine are used up at j = 8 and
            // later rounds only place.
            const bool missFirst = j % 2 == 1 && missCount < MissesPerGame;
            // The wrong digit is the next one round: d becomes d + 1, and TileCount becomes 1.
            if (missFirst) {
                // The wrong piece on an empty cell.
                choose(digit % game::TileCount + 1);
                missOn(cell, ++missCount);
            }
            choose(digit);
            placeOn(cell, digit);
            if (!missFirst && missCount < MissesPerGame && timed() < clicks) {
                // Any piece on a cell already filled.
                missOn(cell, ++missCount);
            }
        }
    }

    void choose(int digit) { driver_.click(game::tile(digit - 1)); }

    // Watches the picture box's inner area; the unchecked cast relies on board cells being picture
    // boxes. The colour test, which expects the cell to have taken its tile's back colour, runs
    // after the wait and so isn't timed.
    void placeOn(int cell, int digit) {
        auto* box =
            static_cast<window::PictureBox*>(driver_.mainWindow().control(game::boardCell(cell)));
        timedClick(cell, box->innerArea(), placements);
        if (driver_.ui().backColor(game::boardCell(cell)) !=
            driver_.ui().backColor(game::tile(digit - 1))) {
            throw std::runtime_error("a click placed no piece on " +
                                     game::controlName(game::boardCell(cell)));
        }
    }

    // missCount is the total expected after this click, so callers increment it first. The widget
    // watched is the miss-count box, not the cell clicked.
    void missOn(int cell, int missCount) {
        timedClick(cell, driver_.mainWindow().control(game::MissCountBox), misses);
        if (driver_.mainWindow().state().missCount != missCount) {
            throw std::runtime_error("a click on " + game::controlName(game::boardCell(cell)) +
                                     " counted no miss");
        }
    }

    // Press and release as the mouse does, then run the event loop as the
    // game's own loop would, until the repaint the click caused is over.
    void timedClick(int cell, const QWidget* repaints, Samples& into) {
        const QPoint at = driver_.centreOf(game::boardCell(cell));
        app_.watch(repaints);
        const Clock::time_point start = Clock::now();
        driver_.pressAt(at);
        driver_.releaseAt(at);
        // Polls without sleeping, so no wake-up delay is added. The limit is tested between rounds
        // of events, not during one.
        while (!app_.repainted()) {
            if (Clock::now() - start > Patience) {
                throw std::runtime_error("no repaint after a click on " +
                                         game::controlName(game::boardCell(cell)));
            }
            QCoreApplication::processEvents();
        }
        app_.watch(nullptr);
        into.painted.push_back(msBetween(start, *app_.painted()));
        into.repainted.push_back(msBetween(start, *app_.repainted()));
    }

    TimedApplication& app_;
    WindowDriver& driver_;
    // Seeded alike in every Player, so the warm-up and the measured run start with the same cell
    // order.
    std::mt19937 random_{2024};
};

// The samples must not be empty, as there would be no largest one to read.
void printRow(const char* kind, const char* what, const std::vector<double>& samples) {
    std::printf("  %-10s %-19s %8.3f %8.3f %8.3f %8.3f\n", kind, what, bench::median(samples),
                bench::percentile(samples, 90), bench::percentile(samples, 99),
                *std::max_element(samples.begin(), samples.end()));
}

// Merges the samples themselves, because a median or percentile over all clicks can't be worked
// out from those of the two kinds.
std::vector<double> joined(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

void report(const Player& player, int warmUp) {
    const Samples& p = player.placements;
    const Samples& m = player.misses;
    std::printf("A click on a board cell: from the mouse press until the repaint it causes is "
                "over\n");
    std::printf("%zu clicks (%zu placements, %zu misses) on Qt's offscreen platform, after %d "
                "warm-up clicks\n\n",
                p.painted.size() + m.painted.size(), p.painted.size(), m.painted.size(), warmUp);
    std::printf("  %-10s %-19s %8s %8s %8s %8s\n", "", "in ms", "median", "p90", "p99", "max");
    printRow("placement", "cell painted", p.painted);
    printRow("", "repaint over", p.repainted);
    printRow("miss", "miss count painted", m.painted);
    printRow("", "repaint over", m.repainted);
    printRow("all", "painted", joined(p.painted, m.painted));
    printRow("", "repaint over", joined(p.repainted, m.repainted));
    std::printf("\n\"painted\": the changed widget's paint event has returned; \"repaint over\": "
                "the window's\nwhole update, flush included, has returned.\n");
}

} // namespace

// bench-click [CLICKS]
int main(int argc, char** argv) {
    // Has to come before the application object, whose constructor loads the platform plugin. A
    // platform already named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt is shown the program name alone, not CLICKS. The variable must outlive the application,
    // which keeps a reference to it.
    int qtArgc = 1;
    TimedApplication app(qtArgc, argv);
    window::useWindowStyle();
    constexpr int DefaultClicks = 10000;
    // One game's worth: thirteen placements and nine misses.
    constexpr int WarmUp = 22;
    try {
        const int clicks = argc > 1 ? std::stoi(argv[1]) : DefaultClicks;
        if (clicks < 1) {
            throw std::invalid_argument("at least one click");
        }
        WindowDriver driver;
        // These samples vanish with the temporary player, while the window it warmed up is used
        // again for the measured run.
        Player(app, driver).play(WarmUp);
        Player player(app, driver);
        player.play(clicks);
        report(player, WarmUp);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench-click: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
