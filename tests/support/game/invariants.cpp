// The game's invariants: what every state the game can reach keeps, read through the operations.
#include "tests/support/game/invariants.h"

#include "game/board_lines.h"
#include "game/clock.h"
#include "game/layout.h"
#include "game/messages.h"
#include "game/rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <string_view>
#include <utility>

namespace game::support {

namespace {

// The layout values the checker holds the game to, read once.
struct LayoutValues {
    std::array<Colour, TileCount> tileColours{};
    // These views do not own their text, so the layout's strings must live as long as the static
    // that holds them.
    std::array<std::string_view, TileCount> tileAssets{};
    Colour selectionBoxColour = 0;
    std::array<Colour, CellCount> answerColours{};
};

// The static is filled on the first call and shared by every later check, so the expected values
// come from the layout and not from the game being checked.
const LayoutValues& layoutValues() {
    static const LayoutValues values = [] {
        LayoutValues v;
        for (int t = 0; t < TileCount; ++t) {
            v.tileColours.at(t) = layoutOf(tile(t)).back;
            v.tileAssets.at(t) = layoutOf(tile(t)).picture;
        }
        v.selectionBoxColour = layoutOf(SelectionBox).back;
        for (int i = 0; i < CellCount; ++i) {
            v.answerColours.at(i) = layoutOf(answerCell(i)).back;
        }
        return v;
    }();
    return values;
}

// Every text formatTime gives for a count the clock can hold.
const std::set<std::string, std::less<>>& timeTexts() {
    // The transparent std::less<> lets message() look up a string_view without building a string
    // first. The set is built once, the first time it is asked for.
    static const std::set<std::string, std::less<>> texts = [] {
        std::set<std::string, std::less<>> all;
        // The loop counts in int because a 16-bit counter could never pass 32,767 and the loop
        // would not end. It starts at -1, the count the clock holds before any set-up.
        for (int s = -1; s <= std::numeric_limits<std::int16_t>::max(); ++s) {
            all.insert(formatTime(static_cast<std::int16_t>(s)));
        }
        return all;
    }();
    return texts;
}

std::string quoted(std::string_view text) {
    return '"' + std::string{text} + '"';
}

// The separator goes in front of each cell but the first, so cells 3 and 7 give "3, 7" and an
// empty vector gives an empty text.
std::string cellList(const std::vector<int>& cells) {
    std::string list;
    for (const int cell : cells) {
        list += (list.empty() ? "" : ", ") + std::to_string(cell);
    }
    return list;
}

// One check of one state. The checks leave notes for each other in the fields, and run() moves the
// findings out, so each object is good for a single run. It keeps references, so the operations,
// game and history must outlive it.
class Checker {
public:
    Checker(const Operations& ui, const Game& game, const History& history)
        : ui_(ui), game_(game), history_(history), layout_(layoutValues()) {
        // The tiles' present images are read before any check runs, since every box showing a
        // piece is compared with them.
        for (int t = 0; t < TileCount; ++t) {
            tilePictures_.at(t) = ui_.picture(tile(t));
        }
    }

    // The order matters: board() compares with the colours answer() stores, and message() reads
    // the empty cells from board() and the clock's state and time text from clock(). Findings are
    // collected instead of stopping at the first, so one run reports everything that is broken.
    std::vector<std::string> run() {
        tiles();
        selection();
        answer();
        board();
        misses();
        clock();
        message();
        // A member is not moved on return by itself; without std::move the whole list would be
        // copied.
        return std::move(found_);
    }

private:
    void breach(std::string what) { found_.push_back(std::move(what)); }

    // Gives the index of the tile whose layout colour this is, or -1 when no tile has it. Callers
    // must test for -1 before they use the result as an index.
    [[nodiscard]] int tileWithColour(Colour colour) const {
        for (int t = 0; t < TileCount; ++t) {
            if (layout_.tileColours.at(t) == colour) {
                return t;
            }
        }
        return -1;
    }

    // A box in a tile's colour holds that tile's piece: the very image the tile
    // shows, not a copy. The image is the one identity a piece has, so a tile whose
    // image was swapped for a copy shows up in every box that holds its piece.
    void holdsPictureOfTile(PictureBoxId box, int tile) {
        const Picture picture = ui_.picture(box);
        const Picture& own = tilePictures_.at(tile);
        if (picture != own) {
            // When both images carry the same asset name, the message would otherwise name the
            // same picture twice and seem to contradict itself; "(another image)" tells the reader
            // that the identity differs.
            breach(propertyPath(box, Property::Picture) + " is " + pictureName(picture) +
                   (picture && pictureName(picture) == pictureName(own) ? " (another image)" : "") +
                   ", but its colour is that of tile " + std::to_string(tile) +
                   ", whose picture is " + pictureName(own));
        }
    }

    // The reason completes the sentence after "but", so callers pass a clause without a capital or
    // a full stop.
    void holdsNoPicture(PictureBoxId box, const char* because) {
        const Picture picture = ui_.picture(box);
        if (picture) {
            breach(propertyPath(box, Property::Picture) + " is " + pictureName(picture) + ", but " +
                   because);
        }
    }

    // No action may change a tile, so colour and picture are held to the layout in every state,
    // whatever the history says.
    void tiles() {
        for (int t = 0; t < TileCount; ++t) {
            const Colour colour = ui_.backColor(tile(t));
            if (colour != layout_.tileColours.at(t)) {
                breach(propertyPath(tile(t), Property::BackColor) + " is " + colourName(colour) +
                       ", but the tile's colour is " + colourName(layout_.tileColours.at(t)));
            }
            const Picture picture = ui_.picture(tile(t));
            // The null test must come first, as the name is read through the picture. Names are
            // compared here because the layout gives an asset name, not an image.
            if (!picture || picture->assetName() != layout_.tileAssets.at(t)) {
                breach(propertyPath(tile(t), Property::Picture) + " is " + pictureName(picture) +
                       ", but the tile's picture is " + std::string{layout_.tileAssets.at(t)});
            }
        }
    }

    void selection() {
        const PictureBoxId box = SelectionBox;
        const Colour colour = ui_.backColor(box);
        // The box's own layout colour means that nothing has been chosen yet, so it is tested
        // before the colour is looked up among the tiles.
        if (colour == layout_.selectionBoxColour) {
            holdsNoPicture(box, "the selection box shows no piece yet");
        } else if (const int tile = tileWithColour(colour); tile < 0) {
            breach(propertyPath(box, Property::BackColor) + " is " + colourName(colour) +
                   ", which is neither the selection box's own colour nor a tile's");
        } else {
            holdsPictureOfTile(box, tile);
        }
        // The selection box's own index is a legal value besides 0 to TileCount - 1. The number is
        // checked by itself, not against the colour the box shows.
        const int selected = game_.selectedTile;
        if ((selected < 0 || selected >= TileCount) && selected != SelectionBoxIndex) {
            breach("selectedTile is " + std::to_string(selected) +
                   ", which names neither a tile nor the selection box");
        }
    }

    void answer() {
        // The answer counts as shown as answer cell 0 is; the others must agree.
        const bool shown = ui_.state().answerShown();
        for (int i = 1; i < CellCount; ++i) {
            if (ui_.visible(answerCell(i)) != shown) {
                breach(propertyPath(answerCell(i), Property::Visible) + " differs from " +
                       propertyPath(answerCell(0), Property::Visible) +
                       ", but the answer cells are shown and hidden together");
            }
        }
        // puzzleLoaded stays true once set, so a later set-up that finds no puzzle does not bring
        // these layout checks back.
        if (!history_.puzzleLoaded) {
            for (int i = 0; i < CellCount; ++i) {
                const Colour colour = ui_.backColor(answerCell(i));
                if (colour != layout_.answerColours.at(i)) {
                    breach(propertyPath(answerCell(i), Property::BackColor) + " is " +
                           colourName(colour) +
                           ", but no puzzle has been loaded, so it keeps its layout colour " +
                           colourName(layout_.answerColours.at(i)));
                }
                holdsNoPicture(answerCell(i), "no puzzle has been loaded");
            }
            return;
        }
        std::array<int, CellCount> pieces{};
        bool allPieces = true;
        for (int i = 0; i < CellCount; ++i) {
            const Colour colour = ui_.backColor(answerCell(i));
            // The colour is stored even when it belongs to no piece, so that board() has an answer
            // to compare for every cell.
            answerColours_.at(i) = colour;
            pieces.at(i) = tileWithColour(colour);
            if (pieces.at(i) < 0) {
                breach(propertyPath(answerCell(i), Property::BackColor) + " is " +
                       colourName(colour) + ", which is no piece's colour");
                allPieces = false;
            } else {
                holdsPictureOfTile(answerCell(i), pieces.at(i));
            }
        }
        // A -1 among the pieces would make seen.at() throw in the loop below, so the lines are
        // checked only when every cell holds a piece.
        if (!allPieces) {
            return;
        }
        for (const BoardLine& line : boardLines()) {
            // One flag per piece: a line of four cells holding 0, 1, 1, 3 sets only three flags,
            // so a missing piece gives away the repeated one.
            std::array<bool, TileCount> seen{};
            for (const int cell : line.cells) {
                seen.at(pieces.at(cell)) = true;
            }
            if (std::count(seen.begin(), seen.end(), true) != TileCount) {
                breach("the answer repeats a piece in " + lineName(line));
            }
        }
    }

    // Sorts each cell into empty, wrong or right. Before a puzzle is loaded there is nothing to
    // sort, and empty_ stays empty.
    void board() {
        if (!history_.puzzleLoaded) {
            for (int i = 0; i < CellCount; ++i) {
                const Colour colour = ui_.backColor(boardCell(i));
                if (colour != DefaultColour) {
                    breach(
                        propertyPath(boardCell(i), Property::BackColor) + " is " +
                        colourName(colour) +
                        ", but no puzzle has been loaded, so every cell keeps the default colour");
                }
                holdsNoPicture(boardCell(i), "no puzzle has been loaded");
            }
            return;
        }
        std::vector<int> wrong;
        for (int i = 0; i < CellCount; ++i) {
            const PictureBoxId cell = boardCell(i);
            const Colour colour = ui_.backColor(cell);
            if (colour == EmptyGrey) {
                // An empty cell needs no comparison with the answer; its index is kept for the
                // full-board test below and for message().
                empty_.push_back(i);
                holdsNoPicture(cell, "the cell is empty");
                continue;
            }
            if (colour == DefaultColour) {
                breach(propertyPath(cell, Property::BackColor) +
                       " is default, but a puzzle has been loaded, which paints every cell");
                // A cell whose colour is no piece's is reported once and left out of both lists,
                // here and in the next case.
                continue;
            }
            const int tile = tileWithColour(colour);
            if (tile < 0) {
                breach(propertyPath(cell, Property::BackColor) + " is " + colourName(colour) +
                       ", which is neither EmptyGrey nor a piece's colour");
                continue;
            }
            holdsPictureOfTile(cell, tile);
            const Colour answer = answerColours_.at(i);
            if (colour != answer) {
                breach(propertyPath(cell, Property::BackColor) + " is " + colourName(colour) +
                       ", but its answer cell holds " + colourName(answer));
                wrong.push_back(i);
            }
        }
        // Placement tests every piece against the answer, so a full board is a solved one.
        if (empty_.empty() && !wrong.empty()) {
            breach("the board is full but not solved: cells " + cellList(wrong) +
                   " differ from the answer");
        }
    }

    void misses() {
        const int misses = game_.missCount;
        // Both ends are legal: 0 after a set-up, and MissLimit once the game is lost.
        if (misses < 0 || misses > MissLimit) {
            breach("missCount is " + std::to_string(misses) + ", but it stays within 0 to " +
                   std::to_string(MissLimit));
        }
        // Set-up writes the count and every miss writes it at once, so it always shows.
        const std::string shown = ui_.text(MissCountBox);
        // The test is setUp, not puzzleLoaded, because a set-up that finds no puzzle still writes
        // the count.
        if (!history_.setUp) {
            if (!shown.empty()) {
                breach("miss-count box text is " + quoted(shown) +
                       ", but no puzzle has been set, so it is still empty");
            }
        } else if (shown != std::to_string(misses)) {
            breach("miss-count box text is " + quoted(shown) + ", but missCount is " +
                   std::to_string(misses));
        }
        if (game_.emptyCount < 0 || game_.emptyCount > CellCount) {
            breach("emptyCount is " + std::to_string(game_.emptyCount) + ", but the board has " +
                   std::to_string(CellCount) + " cells");
        }
    }

    void clock() {
        // The count is 16 bits wide, so its upper bound of 32,767 holds by its type;
        // a clock that wraps shows up here as a negative count.
        const int seconds = game_.elapsedSeconds;
        // Before the first set-up exactly -1 is right; afterwards any count from 0 up is. The same
        // -1 is therefore correct in one state and a breach in the other.
        if (!history_.setUp && seconds != -1) {
            breach("elapsedSeconds is " + std::to_string(seconds) +
                   ", but no puzzle has been set, so it is still -1 from start-up");
        } else if (history_.setUp && seconds < 0) {
            breach("elapsedSeconds is " + std::to_string(seconds) +
                   ", but the clock counts up from 0 and holds at 32767");
        }
        const int interval = ui_.interval(Clock);
        // Only the exact ticking interval counts as running. An interval such as 500 is reported
        // below, and the later checks then treat the clock as stopped.
        running_ = interval == ClockInterval;
        if (interval != 0 && !running_) {
            breach("clock interval is " + std::to_string(interval) +
                   ", but the clock is either stopped (0) or ticking each second (1000)");
        } else if (!history_.setUp && interval != 0) {
            breach("clock interval is " + std::to_string(interval) +
                   ", but no puzzle has been set, so the clock is still stopped");
        }
        // The stored text is worked out afresh from the count, so a count that changed without its
        // text shows up, even at -1.
        const std::string expected = formatTime(game_.elapsedSeconds);
        if (game_.timeText != expected) {
            breach("timeText is " + quoted(game_.timeText) + ", but elapsedSeconds " +
                   std::to_string(seconds) + " gives " + quoted(expected));
        }
        timeShown_ = ui_.text(TimeBox);
        // The box must match the time text while the clock runs and before any set-up. Once a game
        // has stopped the clock, an empty box is right as well, because a win clears it.
        if (running_ || !history_.setUp) {
            if (timeShown_ != game_.timeText) {
                breach("time box text is " + quoted(timeShown_) +
                       ", but the clock's time text is " + quoted(game_.timeText));
            }
        } else if (!timeShown_.empty() && timeShown_ != game_.timeText) {
            breach("time box text is " + quoted(timeShown_) +
                   ", but a stopped clock leaves it empty or showing the last time text " +
                   quoted(game_.timeText));
        }
    }

    void message() {
        const std::string caption = ui_.caption(MessageLine);
        // text is a view into caption, so caption has to be a local that lives to the end of the
        // method.
        const std::string_view text = caption;
        const bool isReminder = text == MissLimitReminder;
        const bool isFailure = text == FailureMessage;
        const bool isSuccess = isSuccessMessage(text);
        // This is taken for every caption, but its value is used only where isSuccess is true.
        const std::string_view time = timeInSuccessMessage(text);
        const std::string what = "message line caption is " + quoted(text);
        if (isSuccess && !timeTexts().contains(time)) {
            breach(what + ", whose time is no time text of the clock");
        } else if (!text.empty() && !isReminder && !isFailure && !isSuccess) {
            breach(what + ", which is none of the game's messages");
        }
        // The remaining checks compare the message with a game in progress or finished, so they do
        // not apply before a set-up.
        if (!history_.setUp) {
            if (!text.empty()) {
                breach(what + ", but no puzzle has been set");
            }
            return;
        }
        // At most one of these three is reported. The last is reached only with a stopped clock,
        // as an empty caption on a running one is caught by the first.
        if (running_ && !isReminder) {
            breach(what + ", but while the clock runs the reminder shows");
        } else if (!running_ && isReminder) {
            breach(what + ", but the clock has stopped, which only a win or the tenth miss does");
        } else if (text.empty()) {
            breach(what + ", but every set-up shows the reminder");
        }
        // Only a set-up resets the count, and it restarts the clock with it.
        if (game_.missCount == MissLimit && running_) {
            breach("missCount is " + std::to_string(game_.missCount) +
                   ", but the clock still runs: the tenth miss ends the game");
        }
        // The failure message requires the full count of misses: shown at a count of 4, say, it is
        // a breach.
        if (isFailure && game_.missCount != MissLimit) {
            breach(what + ", but missCount is " + std::to_string(game_.missCount));
        }
        // The time named in the message must be the one the clock stopped at, so a tick taken
        // after the win would show up here.
        if (isSuccess && time != game_.timeText) {
            breach(what + ", but timeText is " + quoted(game_.timeText));
        }
        // A board click re-shows the time, but on a full board it clears it again.
        if (isSuccess && !timeShown_.empty()) {
            breach(what + ", but time box text is " + quoted(timeShown_) +
                   ", which the win and every later board click leave empty");
        }
        // A win needs a full board. empty_ comes from board() in this same run and is filled only
        // when a puzzle is loaded.
        if (isSuccess && history_.puzzleLoaded && !empty_.empty()) {
            breach(what + ", but cells " + cellList(empty_) + " are still empty");
        }
    }

    const Operations& ui_;
    const Game& game_;
    const History& history_;
    const LayoutValues& layout_;
    std::array<Picture, TileCount> tilePictures_{};
    std::vector<std::string> found_;
    // Board cells found empty, in increasing order; filled by board() and read again by message().
    std::vector<int> empty_;
    // Read by answer() once a puzzle is loaded, for board() to compare with.
    std::array<Colour, CellCount> answerColours_{};
    // Set by clock() and read by message(); until clock() has run, it says stopped.
    bool running_ = false;
    std::string timeShown_;
};

} // namespace

// A fresh Checker for each call means that no finding or note carries over from one state to the
// next.
std::vector<std::string> breaches(const Operations& ui, const Game& game, const History& history) {
    return Checker{ui, game, history}.run();
}

// Each line is led by its newline, so the text can follow straight after a heading: "a" and "b"
// give "\n  a\n  b", and no lines give an empty text.
std::string listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
    return text;
}

} // namespace game::support
