// Start-up benchmark: the game and two yardsticks launched by turns, timed until mapped and drawn.
#include "pixels.h"
#include "stats.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ; // NOLINT: POSIX declares it nowhere in a header

namespace {

using Clock = std::chrono::steady_clock;

// A window counts as painted once this share of its pixels differs from the
// black screen it was mapped over: the program draws the whole window in one go,
// and only its own black pixels, its text, can match the screen beneath.
constexpr double PaintedShare = 0.9;
// Rows looked at: every 16th and the last, so that checking a window costs the
// X server little of the time it would otherwise give the program being timed.
constexpr int SampleStride = 16;
constexpr auto LaunchTimeout = std::chrono::seconds(30);
constexpr auto ExitTimeout = std::chrono::seconds(5);
// Lets the X server and the kernel settle between runs.
constexpr auto Pause = std::chrono::milliseconds(100);

struct Run {
    double mappedMs = 0;
    double paintedMs = 0;
    double peakMiB = 0;
};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPtr<Reply> owned(Reply* reply) {
    return {reply, &std::free};
}

// One connection to the X server, watching the windows that appear on its root.
class XServer {
public:
    XServer() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            xcb_disconnect(connection_);
            throw std::runtime_error("cannot connect to the X server (is DISPLAY set?)");
        }
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (damage == nullptr || damage->present == 0) {
            throw std::runtime_error("the X server lacks the DAMAGE extension");
        }
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        // The client must state its version before the server takes its requests.
        owned(xcb_damage_query_version_reply(connection_,
                                             xcb_damage_query_version(connection_,
                                                                      XCB_DAMAGE_MAJOR_VERSION,
                                                                      XCB_DAMAGE_MINOR_VERSION),
                                             nullptr));
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root(), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~XServer() { xcb_disconnect(connection_); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    [[nodiscard]] xcb_connection_t* connection() const { return connection_; }
    [[nodiscard]] xcb_window_t root() const { return screen_->root; }
    [[nodiscard]] int width() const { return screen_->width_in_pixels; }
    [[nodiscard]] int height() const { return screen_->height_in_pixels; }
    [[nodiscard]] std::uint8_t damageEvent() const { return damageEvent_; }

    // The pixels of some areas of a drawable, one 32-bit word each, area after
    // area. The requests go out together, so that the server answers them in one go.
    [[nodiscard]] std::vector<std::uint32_t> grab(xcb_drawable_t drawable,
                                                  std::span<const bench::Rect> areas) const {
        std::vector<xcb_get_image_cookie_t> cookies;
        for (const bench::Rect& area : areas) {
            cookies.push_back(xcb_get_image(
                connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, static_cast<std::int16_t>(area.x),
                static_cast<std::int16_t>(area.y), static_cast<std::uint16_t>(area.width),
                static_cast<std::uint16_t>(area.height), ~0U));
        }
        std::vector<std::uint32_t> pixels;
        bool complete = true;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            auto reply = owned(xcb_get_image_reply(connection_, cookies[i], nullptr));
            const auto count = static_cast<std::size_t>(areas[i].width) *
                               static_cast<std::size_t>(areas[i].height);
            if (!reply || static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) !=
                              count * sizeof(std::uint32_t)) {
                complete = false; // every reply is still collected
                continue;
            }
            const std::size_t at = pixels.size();
            pixels.resize(at + count);
            std::memcpy(pixels.data() + at, xcb_get_image_data(reply.get()),
                        count * sizeof(std::uint32_t));
        }
        if (!complete) {
            throw std::runtime_error(
                "cannot read the screen as 32-bit pixels (use a 24-bit screen)");
        }
        return pixels;
    }

    [[nodiscard]] bench::Rect geometry(xcb_window_t window) const {
        auto reply = owned(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
        if (!reply) {
            throw std::runtime_error("the new window vanished");
        }
        return {reply->x, reply->y, reply->width, reply->height};
    }

    // The next event, or none once the deadline has passed.
    [[nodiscard]] ReplyPtr<xcb_generic_event_t> nextEvent(Clock::time_point deadline) const {
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            return owned(event);
        }
        if (xcb_connection_has_error(connection_) != 0) {
            throw std::runtime_error("the connection to the X server broke");
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return owned<xcb_generic_event_t>(nullptr);
        }
        // Short waits, so that the caller notices a program that died.
        constexpr long Slice = 100;
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(std::min(static_cast<long>(left.count()), Slice)));
        return owned(xcb_poll_for_event(connection_));
    }

    void drain() const {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            std::free(event);
        }
    }

private:
    xcb_connection_t* connection_;
    xcb_screen_t* screen_ = nullptr;
    std::uint8_t damageEvent_ = 0;
};

std::vector<char*> environmentForXcb(std::vector<std::string>& storage) {
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0) {
            storage.emplace_back(*entry);
        }
    }
    storage.emplace_back("QT_QPA_PLATFORM=xcb");
    std::vector<char*> pointers;
    pointers.reserve(storage.size() + 1);
    for (std::string& entry : storage) {
        pointers.push_back(entry.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

pid_t launch(const std::string& program) {
    std::vector<std::string> storage;
    std::vector<char*> environment = environmentForXcb(storage);
    std::string name = program;
    std::array<char*, 2> argv{name.data(), nullptr};
    // Qt's warnings about the bare X server would only clutter the table.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
    }
    return pid;
}

// The peak resident size so far, from /proc: the high-water mark in KiB.
std::optional<double> peakMiBSoFar(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            constexpr double KiBPerMiB = 1024;
            return std::stod(line.substr(6)) / KiBPerMiB;
        }
    }
    return std::nullopt;
}

void failIfExited(pid_t pid, const std::string& program) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
        throw std::runtime_error(program + " ended before its window was painted (status " +
                                 std::to_string(status) + "); run it by hand to see why");
    }
}

// Ends the program and returns its peak resident size from the kernel's account.
double stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    constexpr double KiBPerMiB = 1024;
    return static_cast<double>(usage.ru_maxrss) / KiBPerMiB;
}

Run measure(const XServer& x, const std::string& program,
            const std::vector<std::uint32_t>& screenBefore) {
    x.drain();
    const Clock::time_point start = Clock::now();
    const pid_t pid = launch(program);
    const Clock::time_point deadline = start + LaunchTimeout;

    std::map<xcb_window_t, xcb_damage_damage_t> damages;
    xcb_window_t target = XCB_NONE;
    bench::Rect area;
    std::vector<bench::Rect> rows;
    std::vector<std::uint32_t> beneath;
    Run run;
    auto painted = [&] {
        return bench::changedShare(beneath, x.grab(target, rows)) >= PaintedShare;
    };
    bool done = false;
    while (!done) {
        auto event = x.nextEvent(deadline);
        if (!event) {
            failIfExited(pid, program);
            if (Clock::now() >= deadline) {
                stop(pid);
                throw std::runtime_error(program + " showed no painted window in time");
            }
            continue;
        }
        const auto type = static_cast<std::uint8_t>(event->response_type & 0x7FU);
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            // Damage is tracked from creation on, so that no drawing after the map is missed.
            if (created->parent == x.root() && created->override_redirect == 0) {
                const xcb_damage_damage_t damage = xcb_generate_id(x.connection());
                xcb_damage_create(x.connection(), damage, created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(x.connection());
                damages[created->window] = damage;
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            if (target == XCB_NONE && mapped->event == x.root() && mapped->override_redirect == 0 &&
                damages.contains(mapped->window)) {
                run.mappedMs = millisecondsSince(start);
                target = mapped->window;
                area = x.geometry(target);
                rows = bench::sampleRows(area.width, area.height, SampleStride);
                beneath.clear();
                for (const bench::Rect& row : rows) {
                    const std::vector<std::uint32_t> under = bench::crop(
                        screenBefore, x.width(), {area.x + row.x, area.y + row.y, row.width, 1});
                    beneath.insert(beneath.end(), under.begin(), under.end());
                }
                // Nothing is looked at yet: the program paints only once it is
                // told the window is exposed, and that drawing is reported as damage.
            }
        } else if (type == x.damageEvent()) {
            const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
            if (target != XCB_NONE && damaged->drawable == target) {
                xcb_damage_subtract(x.connection(), damaged->damage, XCB_NONE, XCB_NONE);
                xcb_flush(x.connection());
                done = painted();
            }
        }
    }
    run.paintedMs = millisecondsSince(start);
    const std::optional<double> peak = peakMiBSoFar(pid);
    const double peakAtExit = stop(pid);
    run.peakMiB = peak.value_or(peakAtExit);

    // The next run starts on a screen showing the root pattern again.
    const Clock::time_point exitDeadline = Clock::now() + ExitTimeout;
    while (auto event = x.nextEvent(exitDeadline)) {
        const auto type = static_cast<std::uint8_t>(event->response_type & 0x7FU);
        if (type == XCB_DESTROY_NOTIFY &&
            reinterpret_cast<xcb_destroy_notify_event_t*>(event.get())->window == target) {
            break;
        }
    }
    std::this_thread::sleep_for(Pause);
    return run;
}

// The programs timed, in the order of the table's columns.
enum Program : std::size_t { Game, FairFloor, BareWindow, ProgramCount };
constexpr std::array<const char*, ProgramCount> ProgramNames{"game", "fair floor", "bare window"};

struct Series {
    std::vector<double> mappedMs;
    std::vector<double> paintedMs;
    std::vector<double> peakMiB;
};

// The median of per-round figures, and their middle half: the 25th to the 75th percentile.
struct Summary {
    double median = 0;
    double low = 0;
    double high = 0;
};

Summary summarised(std::span<const double> values) {
    return {bench::median(values), bench::percentile(values, 25), bench::percentile(values, 75)};
}

std::string formatted(const char* format, double value) {
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), format, value);
    return buffer.data();
}

// One figure of the game against a yardstick: median, middle half and, where it
// has one, the target with whether the median meets it.
void printComparison(const char* what, const Summary& summary, const char* format, const char* unit,
                     std::optional<double> atMost) {
    const std::string median = formatted(format, summary.median) + unit;
    const std::string spread =
        formatted(format, summary.low) + " to " + formatted(format, summary.high) + unit;
    std::string target;
    if (atMost) {
        target = formatted(format, *atMost) + unit +
                 " at most: " + (summary.median <= *atMost ? "met" : "NOT met");
    }
    std::printf("  %-16s %-11s %-24s %s\n", what, median.c_str(), spread.c_str(), target.c_str());
}

struct Targets {
    std::optional<double> painted;
    std::optional<double> mapped;
    std::optional<double> peakExtra;
};

void printComparisons(const Series& game, const Series& yardstick, const Targets& targets) {
    std::printf("  %-16s %-11s %-24s %s\n", "", "median", "middle half",
                targets.painted ? "target" : "");
    printComparison("drawn", summarised(bench::ratios(game.paintedMs, yardstick.paintedMs)),
                    "x%.3f", "", targets.painted);
    printComparison("mapped", summarised(bench::ratios(game.mappedMs, yardstick.mappedMs)), "x%.3f",
                    "", targets.mapped);
    printComparison("peak RSS", summarised(bench::differences(game.peakMiB, yardstick.peakMiB)),
                    "%+.2f", " MiB", targets.peakExtra);
}

int benchmark(const std::array<std::string, ProgramCount>& programs, int rounds, int warmUps,
              bool verbose) {
    const XServer x;
    std::printf("Start-up until the window is mapped and drawn, under Xvfb\n");
    std::printf("%d rounds of the game, the fair floor and the bare window, each round in\n"
                "another order, after %d warm-up rounds\n\n",
                rounds, warmUps);
    std::fflush(stdout);
    const std::array<bench::Rect, 1> whole{bench::Rect{0, 0, x.width(), x.height()}};
    const std::vector<std::uint32_t> screen = x.grab(x.root(), whole);
    // The rounds take the six orders of the programs in turn, so that each runs
    // first, second and third, and after each of the others, equally often: none
    // always finds the caches as the same one left them.
    std::array<std::size_t, ProgramCount> order{Game, FairFloor, BareWindow};
    auto round = [&](auto&& record) {
        for (const std::size_t program : order) {
            record(program, measure(x, programs.at(program), screen));
        }
        std::next_permutation(order.begin(), order.end()); // after the last, the first again
    };
    for (int i = 0; i < warmUps; ++i) {
        round([](std::size_t, const Run&) {});
    }
    std::array<Series, ProgramCount> series;
    for (int i = 0; i < rounds; ++i) {
        std::array<Run, ProgramCount> runs{};
        round([&](std::size_t program, const Run& run) { runs.at(program) = run; });
        for (std::size_t program = 0; program < ProgramCount; ++program) {
            series.at(program).mappedMs.push_back(runs.at(program).mappedMs);
            series.at(program).paintedMs.push_back(runs.at(program).paintedMs);
            series.at(program).peakMiB.push_back(runs.at(program).peakMiB);
        }
        if (verbose) {
            std::printf("round %2d:", i + 1);
            for (std::size_t program = 0; program < ProgramCount; ++program) {
                std::printf("  %s %5.1f/%5.1f ms %5.1f MiB", ProgramNames.at(program),
                            runs.at(program).mappedMs, runs.at(program).paintedMs,
                            runs.at(program).peakMiB);
            }
            std::printf("\n");
        }
    }
    if (verbose) {
        std::printf("\n");
    }

    std::printf("  %-16s", "");
    for (const char* name : ProgramNames) {
        std::printf(" %12s", name);
    }
    std::printf("\n");
    auto printMedians = [&](const char* what, std::vector<double> Series::*figure) {
        std::printf("  %-16s", what);
        for (const Series& program : series) {
            std::printf(" %12.1f", bench::median(program.*figure));
        }
        std::printf("\n");
    };
    printMedians("mapped (ms)", &Series::mappedMs);
    printMedians("drawn (ms)", &Series::paintedMs);
    printMedians("peak RSS (MiB)", &Series::peakMiB);

    std::printf("\nThe game against the fair floor: the same controls of stock widgets\n");
    constexpr double PaintedTarget = 0.93;
    constexpr double MappedTarget = 1.00;
    constexpr double PeakExtraTarget = 0.5;
    printComparisons(series[Game], series[FairFloor],
                     {PaintedTarget, MappedTarget, PeakExtraTarget});
    std::printf("\nThe game against the bare window: plain widgets that draw nothing (context)\n");
    printComparisons(series[Game], series[BareWindow], {});
    std::printf("\nFigures against a yardstick are taken round by round, the ratio of the\n"
                "times and the difference of the peaks; the median is held to the target,\n"
                "and the middle half spans the 25th to the 75th percentile.\n");
    return EXIT_SUCCESS;
}

// One figure of B against A, round by round: the median and middle half of the
// ratios, and of the differences with the 95 % interval of their median.
void printPairedFigure(const char* what, std::span<const double> a, std::span<const double> b) {
    const Summary ratio = summarised(bench::ratios(b, a));
    const std::vector<double> differences = bench::differences(b, a);
    const Summary difference = summarised(differences);
    const bench::Interval interval = bench::medianInterval(differences);
    std::printf("  %-9s x%.3f  x%.3f to x%.3f  %+6.2f  %+6.2f to %+6.2f  %+6.2f to %+6.2f\n", what,
                ratio.median, ratio.low, ratio.high, difference.median, difference.low,
                difference.high, interval.low, interval.high);
}

// Two builds of the game by turns, A first in one round and B first in the next,
// so that a machine's load, which drifts slowly, weighs on both alike and falls
// out of each round's ratio.
int pairedBenchmark(const std::array<std::string, 2>& programs, int rounds, int warmUps,
                    bool verbose) {
    const XServer x;
    std::printf("Start-up until the window is mapped and drawn, under Xvfb\n");
    std::printf("%d paired rounds of A and B, the first of each pair in turn, after %d "
                "warm-up rounds\n  A: %s\n  B: %s\n\n",
                rounds, warmUps, programs[0].c_str(), programs[1].c_str());
    std::fflush(stdout);
    const std::array<bench::Rect, 1> whole{bench::Rect{0, 0, x.width(), x.height()}};
    const std::vector<std::uint32_t> screen = x.grab(x.root(), whole);
    std::array<Series, 2> series;
    for (int i = -warmUps; i < rounds; ++i) {
        std::array<Run, 2> runs{};
        const std::size_t first = static_cast<std::size_t>(i + warmUps) % 2;
        runs.at(first) = measure(x, programs.at(first), screen);
        runs.at(1 - first) = measure(x, programs.at(1 - first), screen);
        if (i < 0) {
            continue;
        }
        for (std::size_t program = 0; program < 2; ++program) {
            series.at(program).mappedMs.push_back(runs.at(program).mappedMs);
            series.at(program).paintedMs.push_back(runs.at(program).paintedMs);
            series.at(program).peakMiB.push_back(runs.at(program).peakMiB);
        }
        if (verbose) {
            std::printf("round %3d:  A %5.1f/%5.1f ms %5.1f MiB  B %5.1f/%5.1f ms %5.1f MiB\n",
                        i + 1, runs[0].mappedMs, runs[0].paintedMs, runs[0].peakMiB,
                        runs[1].mappedMs, runs[1].paintedMs, runs[1].peakMiB);
        }
    }
    std::printf("  %-16s %12s %12s\n", "median", "A", "B");
    std::printf("  %-16s %12.1f %12.1f\n", "mapped (ms)", bench::median(series[0].mappedMs),
                bench::median(series[1].mappedMs));
    std::printf("  %-16s %12.1f %12.1f\n", "drawn (ms)", bench::median(series[0].paintedMs),
                bench::median(series[1].paintedMs));
    std::printf("  %-16s %12.1f %12.1f\n", "peak RSS (MiB)", bench::median(series[0].peakMiB),
                bench::median(series[1].peakMiB));
    std::printf("\nB against A, round by round: the ratio B/A and the difference B - A, their\n"
                "medians and middle halves, and the 95 %% interval of the difference's median\n");
    std::printf("  %-9s %-6s  %-16s  %-9s  %-16s  %s\n", "", "B/A", "middle half", "B - A",
                "middle half", "median within");
    printPairedFigure("drawn", series[0].paintedMs, series[1].paintedMs);
    printPairedFigure("mapped", series[0].mappedMs, series[1].mappedMs);
    printPairedFigure("peak", series[0].peakMiB, series[1].peakMiB);
    std::printf("\nTimes in ms, peaks in MiB. The middle half spans the 25th to the 75th\n"
                "percentile of the rounds; where the median's interval excludes zero, B\n"
                "differs from A beyond the noise of the rounds.\n");
    return EXIT_SUCCESS;
}

struct Counts {
    int rounds = 0;
    int warmUps = 0;
};

Counts countsFrom(const std::vector<std::string>& args, std::size_t programs) {
    // A multiple of the six orders, so that each is taken equally often.
    constexpr int DefaultRounds = 30;
    constexpr int DefaultWarmUps = 2;
    const Counts counts{args.size() > programs ? std::stoi(args[programs]) : DefaultRounds,
                        args.size() > programs + 1 ? std::stoi(args[programs + 1])
                                                   : DefaultWarmUps};
    if (counts.rounds < 1 || counts.warmUps < 0) {
        throw std::invalid_argument("at least one round, and no negative warm-up");
    }
    return counts;
}

} // namespace

// bench-startup GAME FAIR_FLOOR BARE_WINDOW [ROUNDS [WARM_UP_ROUNDS]] [-v]
// bench-startup --pair A B [ROUNDS [WARM_UP_ROUNDS]] [-v]
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool verbose = std::erase(args, std::string{"-v"}) > 0;
    const bool paired = std::erase(args, std::string{"--pair"}) > 0;
    const std::size_t programCount = paired ? 2 : ProgramCount;
    if (args.size() < programCount || args.size() > programCount + 2) {
        std::fputs("usage: bench-startup GAME FAIR_FLOOR BARE_WINDOW [ROUNDS [WARM_UP_ROUNDS]] "
                   "[-v]\n       bench-startup --pair A B [ROUNDS [WARM_UP_ROUNDS]] [-v]\n",
                   stderr);
        return 2;
    }
    try {
        const Counts counts = countsFrom(args, programCount);
        if (paired) {
            return pairedBenchmark({args[0], args[1]}, counts.rounds, counts.warmUps, verbose);
        }
        return benchmark({args[0], args[1], args[2]}, counts.rounds, counts.warmUps, verbose);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench-startup: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
