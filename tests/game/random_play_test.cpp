// A million events of seeded random play under the game's invariants; the checker and encoding too.
#include "game/clock.h"
#include "game/messages.h"
#include "game/numbers.h"
#include "game/rules.h"
#include "game/windowless.h"
#include "invariants.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {
namespace {

using namespace std::string_view_literals;

using invariants::apply;
using invariants::breaches;
using invariants::ClickButton;
using invariants::ClickCell;
using invariants::ClickTile;
using invariants::decodeEvents;
using invariants::describe;
using invariants::encodeEvents;
using invariants::Event;
using invariants::History;
using invariants::PressTile;
using invariants::ReleaseTile;
using invariants::SetPuzzle;
using invariants::Tick;
using invariants::Ticks;
using invariants::TypeText;

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
    return text;
}

// --- The random player -------------------------------------------------------

// Draws from the raw output of mt19937, which the standard fixes; its
// distributions differ from one library to the next.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
    bool percent(int p) { return below(100) < p; }
    template <class Choices> const auto& among(const Choices& choices) {
        return choices.at(static_cast<std::size_t>(below(static_cast<int>(choices.size()))));
    }

private:
    std::mt19937 engine_;
};

// What a player may type into the number box: puzzle numbers written oddly,
// numbers of no puzzle, and texts that read as no number at all, malformed
// UTF-8 among them.
constexpr auto OddTexts = std::to_array<std::string_view>(
    {// Puzzle numbers.
     "１", "１０", "　３　", " 7 ", "+4", "＋５", "2.0", "０８", "9.", "6\t",
     // Numbers of no puzzle.
     "0", "11", "100", "2.5", "２．５", "-3", "－１", "12345678901234567890", "+.5", "１０１",
     // No number.
     "", "abc", "一", "1 2", "3a", "--1", "1e1", "　", "．", "+", "\xFF", "\xE3\x81", "1\x80",
     "\xEF\xBC", "\xEF\xBC\x91\xEF", "\xC0\xB1", "\xED\xA0\x80", "\xEF\xBC\xAA",
     "1\0002"sv, // a NUL inside
     "\xF0\x9F\x98\x80"});

enum class Mood : std::uint8_t { Careful, Careless, Tinkerer, Marathon };

// A player who sets puzzles and plays each in a mood drawn at the set-up:
// careful players mostly win, careless ones mostly lose, tinkerers try the
// buttons and odd texts, and a rare marathon leaves the clock running past its
// bound before playing on.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed) : dice_(seed) {}

    // A new window: some fiddling before the first set-up.
    void openWindow() {
        planned_.clear();
        fiddlesBeforeSetUp_ = dice_.below(12);
        inGame_ = false;
    }

    Event next(const WindowlessGame& game) {
        if (planned_.empty()) {
            plan(game);
        }
        Event event = std::move(planned_.front());
        planned_.pop_front();
        return event;
    }

private:
    void plan(const WindowlessGame& game) {
        const WindowlessOperations& ui = game.ui();
        if (!inGame_) {
            if (fiddlesBeforeSetUp_ > 0) {
                --fiddlesBeforeSetUp_;
                fiddle();
                return;
            }
            planSetUp();
            return;
        }
        ++eventsInGame_;
        const bool over = ui.interval(Clock) == 0;
        if (over && afterGame_ < 0) {
            afterGame_ = dice_.below(6);
        }
        if (afterGame_ == 0 || eventsInGame_ > gameLength_) {
            planSetUp();
            return;
        }
        if (afterGame_ > 0) {
            --afterGame_;
            afterGameEvent();
            return;
        }
        switch (mood_) {
        case Mood::Careful:
        case Mood::Marathon:
            careful(ui);
            return;
        case Mood::Careless:
            careless();
            return;
        case Mood::Tinkerer:
            tinker();
            return;
        }
    }

    void push(Event event) { planned_.push_back(std::move(event)); }

    int anyTile() { return dice_.percent(5) ? SelectionBoxIndex : dice_.below(TileCount); }

    TypeText oddText() {
        if (dice_.percent(25)) {
            std::string bytes;
            for (int n = dice_.below(8); n > 0; --n) {
                bytes += static_cast<char>(dice_.below(256));
            }
            return {bytes};
        }
        return {std::string{dice_.among(OddTexts)}};
    }

    void planSetUp() {
        inGame_ = true;
        eventsInGame_ = 0;
        afterGame_ = -1;
        const int roll = dice_.below(100);
        if (roll < 80) {
            push(SetPuzzle{1 + dice_.below(PuzzleCount)});
        } else if (roll < 86) {
            push(SetPuzzle{dice_.among(NoPuzzleNumbers)});
        } else if (roll < 93) {
            push(oddText());
            push(ClickButton{1});
        } else {
            for (int n = 1 + dice_.below(4); n > 0; --n) {
                push(ClickButton{dice_.percent(50) ? 3 : 4});
            }
            push(ClickButton{1});
        }
        const int moodRoll = dice_.below(1000);
        mood_ = moodRoll < 1     ? Mood::Marathon
                : moodRoll < 500 ? Mood::Careful
                : moodRoll < 860 ? Mood::Careless
                                 : Mood::Tinkerer;
        gameLength_ = mood_ == Mood::Tinkerer ? 40 : 200;
        if (mood_ == Mood::Marathon) {
            // Nine full runs pass 32,767 seconds, so the clock meets its bound.
            for (int run = 0; run < 9; ++run) {
                push(Ticks{invariants::LongTickRun});
            }
        }
    }

    // The careful player reads the answer off the answer cells, as Command2
    // would show it, and slips now and then.
    void careful(const WindowlessOperations& ui) {
        if (ui.visible(answerCell(1)) && dice_.percent(80)) {
            push(ClickButton{2});
            return;
        }
        const int roll = dice_.below(100);
        if (roll < 6) {
            push(Tick{});
            return;
        }
        if (roll < 8) {
            push(Ticks{1 + dice_.below(120)});
            return;
        }
        if (roll < 10) {
            push(ClickButton{2});
            return;
        }
        const auto empty = support::emptyCells(ui);
        if (empty.empty()) {
            push(ClickCell{dice_.below(CellCount)});
            return;
        }
        int cell = empty.at(static_cast<std::size_t>(dice_.below(static_cast<int>(empty.size()))));
        int tile = support::answerTile(ui, cell);
        if (tile < 0 || dice_.percent(3)) {
            tile = anyTile();
        }
        if (dice_.percent(3)) {
            cell = dice_.below(CellCount);
        }
        const bool chosen = ui.backColor(SelectionBox) == ui.backColor(game::tile(tile));
        if (!chosen || dice_.percent(5)) {
            if (dice_.percent(8)) {
                // Pressed, then dragged away: nothing is chosen.
                push(PressTile{tile});
                push(ReleaseTile{false});
            } else {
                push(ClickTile{tile});
            }
        }
        push(ClickCell{cell});
    }

    void careless() {
        const int roll = dice_.below(100);
        if (roll < 10) {
            push(Tick{});
        } else if (roll < 40) {
            push(ClickTile{anyTile()});
        } else if (roll < 45) {
            push(PressTile{anyTile()});
            push(ReleaseTile{dice_.percent(50)});
        } else {
            push(ClickCell{dice_.below(CellCount)});
        }
    }

    void tinker() {
        const int roll = dice_.below(100);
        if (roll < 20) {
            push(ClickButton{dice_.percent(50) ? 3 : 4});
        } else if (roll < 32) {
            push(ClickButton{2});
        } else if (roll < 45) {
            push(oddText());
        } else if (roll < 50) {
            push(ClickButton{1});
        } else if (roll < 70) {
            push(ClickCell{dice_.below(CellCount)});
        } else if (roll < 80) {
            push(ClickTile{anyTile()});
        } else if (roll < 88) {
            push(PressTile{anyTile()});
            push(ReleaseTile{false});
        } else if (roll < 95) {
            push(Tick{});
        } else {
            push(Ticks{1 + dice_.below(invariants::MaxShortTickRun)});
        }
    }

    // After a win or a loss: clicks that find a finished game, and ticks of a stopped clock.
    void afterGameEvent() {
        const int roll = dice_.below(100);
        if (roll < 70) {
            push(ClickCell{dice_.below(CellCount)});
        } else if (roll < 80) {
            push(Tick{});
        } else if (roll < 90) {
            push(ClickButton{2});
        } else {
            push(ClickTile{anyTile()});
        }
    }

    // Before the first set-up: the covered board, the answer view, the stepper,
    // and set-ups that find no puzzle.
    void fiddle() {
        const int roll = dice_.below(100);
        if (roll < 30) {
            push(ClickCell{dice_.below(CellCount)});
        } else if (roll < 45) {
            push(ClickButton{2});
        } else if (roll < 55) {
            push(ClickButton{dice_.percent(50) ? 3 : 4});
        } else if (roll < 65) {
            push(ClickTile{anyTile()});
        } else if (roll < 75) {
            push(Tick{});
        } else if (roll < 85) {
            push(SetPuzzle{dice_.among(NoPuzzleNumbers)});
        } else {
            push(oddText());
            push(ClickButton{1});
        }
    }

    static constexpr std::array<int, 3> NoPuzzleNumbers{0, 11, 12};

    Dice dice_;
    std::deque<Event> planned_;
    Mood mood_ = Mood::Careful;
    bool inGame_ = false;
    int fiddlesBeforeSetUp_ = 0;
    int eventsInGame_ = 0;
    int gameLength_ = 0;
    // Events still to come after a win or a loss; -1 while the game goes on.
    int afterGame_ = -1;
};

// What the million events went through, so that the test knows its player
// reached every corner it means to.
struct Tally {
    int wins = 0;
    int losses = 0;
    int clockBounds = 0;
    int unreadableSetUps = 0;
    int noPuzzleSetUps = 0;
    int boardClicksBeforeAnyPuzzle = 0;
    int windows = 0;

    friend std::ostream& operator<<(std::ostream& out, const Tally& t) {
        return out << t.windows << " windows, " << t.wins << " wins, " << t.losses << " losses, "
                   << t.clockBounds << " clocks at their bound, " << t.unreadableSetUps
                   << " set-ups of unreadable texts, " << t.noPuzzleSetUps
                   << " set-ups of numbers without a puzzle, " << t.boardClicksBeforeAnyPuzzle
                   << " board clicks before any puzzle";
    }
};

// The number a set-up is about to read, if the event is one.
std::optional<std::optional<double>> setUpNumber(const Event& event, const WindowlessGame& game) {
    if (const auto* set = std::get_if<SetPuzzle>(&event)) {
        return std::optional<double>{set->number};
    }
    if (const auto* button = std::get_if<ClickButton>(&event); button && button->number == 1) {
        return NumberFromText(game.ui().text(PuzzleNumberBox));
    }
    return std::nullopt;
}

// Wins, losses and the clock's bound, as transitions the last event made.
void countEnds(Tally& tally, const WindowlessGame& game, const std::string& captionBefore,
               std::int16_t secondsBefore) {
    const WindowlessOperations& ui = game.ui();
    const std::string caption = ui.caption(MessageLine);
    if (caption != captionBefore && caption == FailureMessage) {
        ++tally.losses;
    }
    if (caption != captionBefore && caption.starts_with("正解です。")) {
        ++tally.wins;
    }
    const std::int16_t seconds = game.state().ElapsedSeconds;
    if (seconds == std::numeric_limits<std::int16_t>::max() && secondsBefore != seconds) {
        ++tally.clockBounds;
    }
}

TEST(RandomPlay, AMillionEventsKeepEveryInvariantAfterEveryEvent) {
    constexpr int EventCount = 1'000'000;
    constexpr int EventsPerWindow = 10'000;
    constexpr std::size_t RecentCount = 16;

    RandomPlayer player{20240611};
    Tally tally;
    std::unique_ptr<WindowlessGame> game;
    History history;
    std::deque<Event> recent;

    const auto context = [&](int index) {
        std::string text = "\nevent " + std::to_string(index) + " of window " +
                           std::to_string(tally.windows) + "; the events before it:";
        for (const Event& e : recent) {
            text += "\n  " + describe(e);
        }
        return text;
    };

    for (int index = 0; index < EventCount; ++index) {
        if (index % EventsPerWindow == 0) {
            game = std::make_unique<WindowlessGame>();
            history = {};
            recent.clear();
            player.openWindow();
            ++tally.windows;
            const auto atStart = breaches(*game, history);
            ASSERT_TRUE(atStart.empty()) << "after start-up:" << joined(atStart);
        }
        const Event event = player.next(*game);
        if (const auto number = setUpNumber(event, *game)) {
            if (!*number) {
                ++tally.unreadableSetUps;
            } else if (!PuzzleCatalogue(**number)) {
                ++tally.noPuzzleSetUps;
            }
        }
        if (const auto* click = std::get_if<ClickCell>(&event);
            click && !history.puzzleLoaded && !game->ui().visible(answerCell(click->cell))) {
            ++tally.boardClicksBeforeAnyPuzzle;
        }
        const std::string captionBefore = game->ui().caption(MessageLine);
        const std::int16_t secondsBefore = game->state().ElapsedSeconds;

        try {
            apply(event, *game, history);
        } catch (const std::exception& error) {
            FAIL() << describe(event) << " threw: " << error.what() << context(index);
        }
        const auto found = breaches(*game, history);
        ASSERT_TRUE(found.empty())
            << "after " << describe(event) << ":" << joined(found) << context(index);

        countEnds(tally, *game, captionBefore, secondsBefore);
        recent.push_back(event);
        if (recent.size() > RecentCount) {
            recent.pop_front();
        }
    }

    // The player's weights must take it through wins, losses and the clock's
    // bound, or the invariants above were never tested there.
    RecordProperty("tally", testing::PrintToString(tally));
    EXPECT_GE(tally.wins, 1000) << tally;
    EXPECT_GE(tally.losses, 1000) << tally;
    EXPECT_GE(tally.clockBounds, 10) << tally;
    EXPECT_GE(tally.unreadableSetUps, 100) << tally;
    EXPECT_GE(tally.noPuzzleSetUps, 100) << tally;
    EXPECT_GE(tally.boardClicksBeforeAnyPuzzle, 100) << tally;
}

// --- The checker -------------------------------------------------------------

// A game with puzzle 1 set and one piece placed, or a game right after start-up.
enum class Base : std::uint8_t { PuzzleOneInPlay, StartUp };

struct Corruption {
    const char* what;
    Base base;
    std::function<void(WindowlessGame&, History&)> corrupt;
    const char* reported;

    friend std::ostream& operator<<(std::ostream& out, const Corruption& c) {
        return out << c.what;
    }
};

Picture tilePicture(const WindowlessGame& game, int tile) {
    return game.ui().picture(game::tile(tile));
}

Colour tileColour(const WindowlessGame& game, int tile) {
    return game.ui().backColor(game::tile(tile));
}

void paint(WindowlessGame& game, int cell, int tile) {
    game.ui().setBackColor(boardCell(cell), tileColour(game, tile));
    game.ui().setPicture(boardCell(cell), tilePicture(game, tile));
}

class TheInvariantChecker : public testing::TestWithParam<Corruption> {};

TEST_P(TheInvariantChecker, ReportsAStateTheGameCannotReach) {
    WindowlessGame game;
    History history;
    if (GetParam().base == Base::PuzzleOneInPlay) {
        apply(SetPuzzle{1}, game, history);
        // Cell 1's answer is the piece of tile 0.
        apply(ClickTile{0}, game, history);
        apply(ClickCell{1}, game, history);
    }
    const auto before = breaches(game, history);
    ASSERT_TRUE(before.empty()) << "before the corruption:" << joined(before);

    GetParam().corrupt(game, history);

    const auto found = breaches(game, history);
    const bool reported = std::any_of(found.begin(), found.end(), [](const std::string& line) {
        return line.find(GetParam().reported) != std::string::npos;
    });
    EXPECT_TRUE(reported) << "expected a line with: " << GetParam().reported
                          << "\nbut the checker found:" << joined(found);
}

// Puzzle 1's answer, by tile: row 0 is 2 0 1 3, row 1 is 1 3 2 0; cells 7, 11
// and 14 are given; cell 0 is empty and its answer is tile 2's piece.
INSTANTIATE_TEST_SUITE_P(
    Corruptions, TheInvariantChecker,
    testing::Values(
        Corruption{"a piece the answer does not hold", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { paint(g, 0, 0); },
                   "Picture1(0).BackColor is 0x000000FF, but its answer cell holds 0x0000FFFF"},
        Corruption{
            "a piece with another tile's picture", Base::PuzzleOneInPlay,
            [](WindowlessGame& g, History&) { g.ui().setPicture(boardCell(7), tilePicture(g, 1)); },
            "Picture1(7).Picture is owl, but its colour is that of tile 0"},
        Corruption{
            "an empty cell showing a picture", Base::PuzzleOneInPlay,
            [](WindowlessGame& g, History&) { g.ui().setPicture(boardCell(0), tilePicture(g, 2)); },
            "Picture1(0).Picture is crested-kingfisher, but the cell is empty"},
        Corruption{
            "a cell in the default colour after a set-up", Base::PuzzleOneInPlay,
            [](WindowlessGame& g, History&) { g.ui().setBackColor(boardCell(0), DefaultColour); },
            "Picture1(0).BackColor is default, but a puzzle has been loaded"},
        Corruption{
            "a cell in a colour no piece has", Base::PuzzleOneInPlay,
            [](WindowlessGame& g, History&) { g.ui().setBackColor(boardCell(0), 0x00FFC0C0); },
            "Picture1(0).BackColor is 0x00FFC0C0, which is neither EmptyGrey nor"},
        Corruption{"a full board that is not the answer", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) {
                       for (const int cell : support::emptyCells(g.ui())) {
                           paint(g, cell, support::answerTile(g.ui(), cell));
                       }
                       paint(g, 0, 0);
                       paint(g, 1, 2);
                   },
                   "the board is full but not solved: cells 0, 1 differ from the answer"},
        Corruption{"more misses than the limit", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) {
                       g.state().MissCount = 11;
                       g.ui().setText(MissCountBox, "11");
                   },
                   "MissCount is 11, but it stays within 0 to 10"},
        Corruption{"ten misses with the game still running", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) {
                       g.state().MissCount = MissLimit;
                       g.ui().setText(MissCountBox, "10");
                   },
                   "MissCount is 10, but the clock still runs: the tenth miss ends the game"},
        Corruption{"a miss count the box does not show", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { g.state().MissCount = 3; },
                   "Text2.Text is \"0\", but MissCount is 3"},
        Corruption{"a clock that wrapped past 32767", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) {
                       g.state().ElapsedSeconds = std::numeric_limits<std::int16_t>::min();
                       g.state().TimeText = FormatTime(g.state().ElapsedSeconds);
                       g.ui().setText(TimeBox, g.state().TimeText);
                   },
                   "ElapsedSeconds is -32768, but the clock counts up from 0"},
        Corruption{"a time text out of step with the count", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { g.state().ElapsedSeconds = 5; },
                   "TimeText is \" 0: 0: 0\", but ElapsedSeconds 5 gives \" 0: 0: 5\""},
        Corruption{"a running clock with a stale time in Text3", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { g.ui().setText(TimeBox, " 0: 0: 7"); },
                   "Text3.Text is \" 0: 0: 7\", but the clock's time text is \" 0: 0: 0\""},
        Corruption{"an interval the game never sets", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { g.ui().setInterval(Clock, 100); },
                   "Timer1.Interval is 100, but the clock is either stopped (0) or ticking"},
        Corruption{"a stopped clock while the reminder shows", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { g.ui().setInterval(Clock, 0); },
                   "but the clock has stopped, which only a win or the tenth miss does"},
        Corruption{"a message the game never shows", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { g.ui().setCaption(MessageLine, "やり直し"); },
                   "Label3.Caption is \"やり直し\", which is none of the game's messages"},
        Corruption{"a success message with a time the clock cannot show", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) {
                       g.ui().setCaption(MessageLine, SuccessMessage(" 9: 99: 99"));
                   },
                   "whose time is no time text of the clock"},
        Corruption{"a success message on a board with empty cells", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) {
                       g.ui().setCaption(MessageLine, SuccessMessage(g.state().TimeText));
                       g.ui().setInterval(Clock, 0);
                   },
                   "are still empty"},
        Corruption{"a win that leaves the time in Text3", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) {
                       for (const int cell : support::emptyCells(g.ui())) {
                           paint(g, cell, support::answerTile(g.ui(), cell));
                       }
                       g.ui().setCaption(MessageLine, SuccessMessage(g.state().TimeText));
                       g.ui().setInterval(Clock, 0);
                   },
                   "but Text3.Text is \" 0: 0: 0\", which the win and every later board click"},
        Corruption{"a failure message before the tenth miss", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) {
                       g.ui().setCaption(MessageLine, FailureMessage);
                       g.ui().setInterval(Clock, 0);
                   },
                   "お手つきを１０回したのでやり直しです。\", but MissCount is 0"},
        Corruption{"answer cells not shown together", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { g.ui().setVisible(answerCell(4), true); },
                   "Picture3(4).Visible differs from Picture3(0).Visible"},
        Corruption{"an answer that repeats a piece in a row", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) {
                       g.ui().setBackColor(answerCell(0), tileColour(g, 0));
                       g.ui().setPicture(answerCell(0), tilePicture(g, 0));
                   },
                   "the answer repeats a piece in row 0"},
        Corruption{
            "a selection box in a colour no tile has", Base::PuzzleOneInPlay,
            [](WindowlessGame& g, History&) { g.ui().setBackColor(SelectionBox, EmptyGrey); },
            "which is neither the selection box's own colour nor a tile's"},
        Corruption{"a tile that changed its colour", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { g.ui().setBackColor(tile(3), EmptyGrey); },
                   "Picture2(3).BackColor is 0x00C0C0C0, but the tile's colour is 0x00008000"},
        Corruption{"a pressed member that is no tile", Base::PuzzleOneInPlay,
                   [](WindowlessGame& g, History&) { g.state().SelectedTile = 5; },
                   "SelectedTile is 5, which names neither a tile nor the selection box"},
        Corruption{"a set-up that should have loaded a puzzle but did not", Base::StartUp,
                   [](WindowlessGame&, History& h) {
                       h.setUp = true;
                       h.puzzleLoaded = true;
                   },
                   "Picture1(0).BackColor is default, but a puzzle has been loaded"},
        Corruption{
            "a cell painted before any puzzle", Base::StartUp,
            [](WindowlessGame& g, History&) { g.ui().setBackColor(boardCell(3), EmptyGrey); },
            "Picture1(3).BackColor is 0x00C0C0C0, but no puzzle has been loaded"},
        Corruption{"a miss count shown before any set-up", Base::StartUp,
                   [](WindowlessGame& g, History&) { g.ui().setText(MissCountBox, "0"); },
                   "Text2.Text is \"0\", but no puzzle has been set, so it is still empty"},
        Corruption{"a clock that ticked before any set-up", Base::StartUp,
                   [](WindowlessGame& g, History&) { g.ui().setInterval(Clock, ClockInterval); },
                   "Timer1.Interval is 1000, but no puzzle has been set"}));

// The history is what tells the checker whether a board is due; it must follow
// the set-ups exactly.
struct HistoryCase {
    const char* what;
    std::vector<Event> events;
    History expected;

    friend std::ostream& operator<<(std::ostream& out, const HistoryCase& c) {
        return out << c.what;
    }
};

class ApplyingEvents : public testing::TestWithParam<HistoryCase> {};

TEST_P(ApplyingEvents, NotesWhetherASetUpRanAndWhetherOneLoadedAPuzzle) {
    WindowlessGame game;
    History history;
    for (const Event& event : GetParam().events) {
        apply(event, game, history);
    }
    EXPECT_EQ(history.setUp, GetParam().expected.setUp);
    EXPECT_EQ(history.puzzleLoaded, GetParam().expected.puzzleLoaded);
    const auto found = breaches(game, history);
    EXPECT_TRUE(found.empty()) << joined(found);
}

INSTANTIATE_TEST_SUITE_P(
    SetUps, ApplyingEvents,
    testing::Values(
        HistoryCase{"no set-up", {ClickButton{3}, ClickButton{2}, ClickCell{0}}, {false, false}},
        HistoryCase{"a number without a puzzle", {SetPuzzle{11}}, {true, false}},
        HistoryCase{"puzzle 0", {SetPuzzle{0}}, {true, false}},
        HistoryCase{"puzzle 10", {SetPuzzle{10}}, {true, true}},
        HistoryCase{"a full-width number typed", {TypeText{"１０"}, ClickButton{1}}, {true, true}},
        HistoryCase{"letters typed", {TypeText{"abc"}, ClickButton{1}}, {true, false}},
        HistoryCase{"the stepper to 2", {ClickButton{3}, ClickButton{1}}, {true, true}},
        HistoryCase{
            "a puzzle, then a number without one", {SetPuzzle{3}, SetPuzzle{12}}, {true, true}}));

// --- The event encoding ------------------------------------------------------

TEST(TheEventEncoding, DecodesEveryEventItEncodesBackToTheSameEvent) {
    const std::vector<Event> events{
        PressTile{0},
        PressTile{3},
        PressTile{SelectionBoxIndex},
        ReleaseTile{true},
        ReleaseTile{false},
        ClickTile{2},
        ClickTile{SelectionBoxIndex},
        ClickCell{0},
        ClickCell{15},
        ClickButton{1},
        ClickButton{4},
        Tick{},
        Ticks{1},
        Ticks{invariants::MaxShortTickRun},
        Ticks{invariants::LongTickRun},
        TypeText{""},
        TypeText{"１"},
        TypeText{std::string(14, '7')},
        TypeText{std::string(15, '7')},
        TypeText{std::string("\xFF\xFE\x00\x80", 4) + std::string(200, 'x')},
        TypeText{std::string(invariants::MaxTypedBytes, '\xE3')},
        SetPuzzle{0},
        SetPuzzle{invariants::HighestSetNumber},
    };
    const auto decoded = decodeEvents(encodeEvents(events));
    ASSERT_EQ(decoded.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(decoded.at(i), events.at(i))
            << describe(events.at(i)) << " came back as " << describe(decoded.at(i));
    }
}

struct DecodeCase {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::vector<Event> events;

    friend std::ostream& operator<<(std::ostream& out, const DecodeCase& c) {
        return out << c.what;
    }
};

class DecodingBytes : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodingBytes, GivesTheEventsTheOpcodesName) {
    const auto decoded = decodeEvents(GetParam().bytes);
    ASSERT_EQ(decoded.size(), GetParam().events.size());
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        EXPECT_EQ(decoded.at(i), GetParam().events.at(i))
            << "came back as " << describe(decoded.at(i));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Opcodes, DecodingBytes,
    testing::Values(
        DecodeCase{"nothing", {}, {}},
        DecodeCase{"tile operands wrap over the four tiles and the box",
                   {0x04, 0x09, 0x0A, 0x2E},
                   {PressTile{SelectionBoxIndex}, PressTile{SelectionBoxIndex}, PressTile{0},
                    ClickTile{SelectionBoxIndex}}},
        DecodeCase{"board clicks take four nibbles and three more",
                   {0x40, 0x5F, 0x73, 0xD1, 0xFF},
                   {ClickCell{0}, ClickCell{15}, ClickCell{3}, ClickCell{1}, ClickCell{15}}},
        DecodeCase{"button and set-up operands wrap",
                   {0x85, 0xC0, 0xCC, 0xCD, 0xCF},
                   {ClickButton{2}, SetPuzzle{0}, SetPuzzle{12}, SetPuzzle{0}, SetPuzzle{2}}},
        DecodeCase{"a short tick run takes the next byte",
                   {0xA3, 0xFF, 0xA0, 0x00},
                   {Ticks{256}, Ticks{1}}},
        DecodeCase{"a long tick run is one byte", {0xAF, 0x9A}, {Ticks{4096}, Tick{}}},
        DecodeCase{"a tick run cut off counts the missing byte as 0", {0xA3}, {Ticks{1}}},
        DecodeCase{"a text cut off keeps what is there", {0xB5, 'a', 'b'}, {TypeText{"ab"}}},
        DecodeCase{"a long text cut off before its length is empty", {0xBF}, {TypeText{""}}},
        DecodeCase{"a long text takes its length from the next byte",
                   {0xBF, 0x02, 0xEF, 0xBC, 0x41},
                   {TypeText{"\xEF\xBC"}, ClickCell{1}}},
        DecodeCase{
            "releases read the low bit", {0x10, 0x13}, {ReleaseTile{false}, ReleaseTile{true}}}));

TEST(TheEventEncoding, RefusesOperandsItCannotCarry) {
    const std::vector<Event> events{
        PressTile{4},   PressTile{-1},
        ClickTile{10},  ClickCell{16},
        ClickCell{-1},  ClickButton{0},
        ClickButton{5}, Ticks{0},
        Ticks{257},     Ticks{4095},
        Ticks{4097},    SetPuzzle{13},
        SetPuzzle{-1},  TypeText{std::string(invariants::MaxTypedBytes + 1, 'x')}};
    for (const Event& event : events) {
        EXPECT_THROW(encodeEvents({event}), std::invalid_argument) << describe(event);
    }
}

} // namespace
} // namespace game
