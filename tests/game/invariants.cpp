// The game's invariants, the byte encoding of the player's events, and their delivery.
#include "invariants.h"

#include "game/catalogue.h"
#include "game/clock.h"
#include "game/layout.h"
#include "game/messages.h"
#include "game/numbers.h"
#include "game/rules.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <set>
#include <stdexcept>
#include <string_view>

namespace game::invariants {

namespace {

// --- The byte encoding -------------------------------------------------------

enum class Kind : std::uint8_t {
    Press,
    Release,
    ClickTile,
    ClickCell,
    Button,
    Tick,
    // A run of ticks in one event, its length in a byte of its own or fixed for the long run; Tick
    // is a single one and ignores its operand.
    Ticks,
    Type,
    Set
};

// Board clicks hold most of the nibbles: they are the heart of play.
constexpr std::array<Kind, 16> KindOfNibble{
    Kind::Press,     Kind::Release,   Kind::ClickTile, Kind::ClickTile,
    Kind::ClickCell, Kind::ClickCell, Kind::ClickCell, Kind::ClickCell,
    Kind::Button,    Kind::Tick,      Kind::Ticks,     Kind::Type,
    Kind::Set,       Kind::ClickCell, Kind::ClickCell, Kind::ClickCell};

// The first nibble of each kind, which the encoder writes.
constexpr int nibbleOf(Kind kind) {
    // The scan starts at 0, so a kind with several nibbles is written with its lowest. ClickCell
    // holds 4 to 7 and 13 to 15 and is written as 4: byte 0xD3 decodes to a click on cell 3 and is
    // encoded again as 0x43. The event survives the round trip, the byte need not.
    for (std::size_t nibble = 0; nibble < KindOfNibble.size(); ++nibble) {
        if (KindOfNibble.at(nibble) == kind) {
            return static_cast<int>(nibble);
        }
    }
    // Reached only by a kind absent from the table. Such a kind would be written as a press, so
    // every kind needs a nibble there.
    return 0;
}

// Stands for the selection box where a tile number would stand. It has to lie within 0 to
// TileCount and must not be a tile's own index, or tileFromOperand could not tell the two apart.
constexpr int SelectionBoxOperand = 4;
// Says that the length follows in a byte of its own; 0 to 14 are lengths in themselves.
constexpr int LongTextOperand = 15;
// Says that the run is LongTickRun; with any other operand the next byte gives the count.
constexpr int LongTickOperand = 15;

// Walks the bytes once from front to back. It holds a view, so the caller's bytes must outlive it.
// Running out is no error: next() then gives 0 and take() gives what is left, so a sequence cut
// off anywhere still decodes.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    [[nodiscard]] bool atEnd() const { return at_ >= bytes_.size(); }

    // at_ moves only while a byte is left, so it never passes the size and the subtraction in
    // take() cannot wrap.
    std::uint8_t next() { return atEnd() ? 0 : bytes_[at_++]; }

    std::string take(std::size_t count) {
        count = std::min(count, bytes_.size() - at_);
        // The count is passed along, so zero bytes within the text are kept.
        std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), count);
        at_ += count;
        return text;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// Folds every operand onto a tile or the selection box. With four tiles, 7 gives 7 % 5 = 2, which
// is tile 2, and 9 gives 4, the box.
int tileFromOperand(int operand) {
    const int tile = operand % (TileCount + 1);
    return tile == SelectionBoxOperand ? SelectionBoxIndex : tile;
}

// The high nibble picks the kind and the low one is its operand; some kinds read on. 0x46 is a
// click on cell 6, 0xA0 0x04 is a run of 1 + 4 = 5 ticks, and 0xB2 types the next two bytes. At
// least one byte is consumed unless the reader is at its end.
Event decodeOne(Reader& in) {
    const std::uint8_t op = in.next();
    const int operand = op & 0x0F;
    switch (KindOfNibble.at(op >> 4)) {
    case Kind::Press:
        return PressTile{tileFromOperand(operand)};
    case Kind::Release:
        // Only the lowest bit counts: odd is inside, even outside.
        return ReleaseTile{(operand & 1) != 0};
    case Kind::ClickTile:
        return ClickTile{tileFromOperand(operand)};
    case Kind::ClickCell:
        // An operand runs from 0 to 15, just the indices of the 16 cells, so nothing needs
        // folding.
        return ClickCell{operand};
    case Kind::Button:
        // Wraps onto the buttons 1 to 4: operand 5 gives 1 + 5 % 4 = 2.
        return ClickButton{1 + operand % 4};
    case Kind::Tick:
        return Tick{};
    case Kind::Ticks:
        // Long runs are rare in random bytes: each tick costs a handler run.
        return Ticks{operand == LongTickOperand ? LongTickRun : 1 + in.next()};
    case Kind::Type: {
        // The extra byte is read only for operand 15. If fewer bytes remain than the length asks
        // for, take() shortens the text.
        const auto length =
            static_cast<std::size_t>(operand < LongTextOperand ? operand : in.next());
        return TypeText{in.take(length)};
    }
    case Kind::Set:
        // 0 is among the numbers, so set-ups that load no puzzle come up as well.
        return SetPuzzle{operand % (HighestSetNumber + 1)};
    }
    return Tick{};
}

// Throws instead of writing a clipped operand, which would decode as a different event and make a
// recorded run play otherwise.
void requireOperand(bool fits, const Event& event) {
    if (!fits) {
        throw std::invalid_argument("the byte encoding cannot carry: " + describe(event));
    }
}

// The mirror of decodeOne: what it writes decodes to an equal event. std::visit picks the overload
// for the kind of event, and the bytes are appended to the caller's vector, which must outlive the
// encoder. Each overload checks its operands before it writes, so an event that is refused leaves
// no half-written bytes.
class Encoder {
public:
    explicit Encoder(std::vector<std::uint8_t>& out) : out_(out) {}

    void operator()(const PressTile& e) { op(Kind::Press, tileOperand(e.tile, e)); }
    void operator()(const ReleaseTile& e) { op(Kind::Release, e.inside ? 1 : 0); }
    void operator()(const ClickTile& e) { op(Kind::ClickTile, tileOperand(e.tile, e)); }
    void operator()(const ClickCell& e) {
        requireOperand(e.cell >= 0 && e.cell < CellCount, e);
        op(Kind::ClickCell, e.cell);
    }
    void operator()(const ClickButton& e) {
        requireOperand(e.number >= 1 && e.number <= 4, e);
        // Stored from 0; the decoder adds the 1 back.
        op(Kind::Button, e.number - 1);
    }
    void operator()(const Tick& /*e*/) { op(Kind::Tick, 0); }
    void operator()(const Ticks& e) {
        // Tested before the range, because the long run is carried by its operand and need not fit
        // the short form.
        if (e.count == LongTickRun) {
            op(Kind::Ticks, LongTickOperand);
            return;
        }
        // The count goes out less one in a single byte, so MaxShortTickRun may not exceed 256.
        requireOperand(e.count >= 1 && e.count <= MaxShortTickRun, e);
        op(Kind::Ticks, 0);
        out_.push_back(static_cast<std::uint8_t>(e.count - 1));
    }
    void operator()(const TypeText& e) {
        requireOperand(e.text.size() <= MaxTypedBytes, e);
        // A text of 14 bytes starts with 0xBE alone. One of 15 needs 0xBF 0x0F, as operand 15 is
        // taken by the marker. The single length byte limits MaxTypedBytes to 255.
        if (e.text.size() < LongTextOperand) {
            op(Kind::Type, static_cast<int>(e.text.size()));
        } else {
            op(Kind::Type, LongTextOperand);
            out_.push_back(static_cast<std::uint8_t>(e.text.size()));
        }
        out_.insert(out_.end(), e.text.begin(), e.text.end());
    }
    void operator()(const SetPuzzle& e) {
        requireOperand(e.number >= 0 && e.number <= HighestSetNumber, e);
        op(Kind::Set, e.number);
    }

private:
    static int tileOperand(int tile, const Event& event) {
        // The box's index is no tile number, so it has to be translated before the range check,
        // which would refuse it.
        if (tile == SelectionBoxIndex) {
            return SelectionBoxOperand;
        }
        requireOperand(tile >= 0 && tile < TileCount, event);
        return tile;
    }

    void op(Kind kind, int operand) {
        // The shift binds tighter than the |, so Set with 6 gives 0xC6. An operand above 15 would
        // spill into the kind, which is why the callers check theirs first.
        out_.push_back(static_cast<std::uint8_t>(nibbleOf(kind) << 4 | operand));
    }

    std::vector<std::uint8_t>& out_;
};

std::string tileName(int tile) {
    return tile == SelectionBoxIndex ? std::string{"the selection box"}
                                     : "tile " + std::to_string(tile);
}

// Printable ASCII as it is; every other byte as \xNN, so malformed text shows exactly.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Where char is signed, a byte from 0x80 up would be negative and print with extra digits.
        const auto byte = static_cast<unsigned char>(c);
        // The quote and the backslash are escaped too, so the closing quote and the escapes in a
        // description can be told from typed text.
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            // Backslash, x, two digits and the terminating zero: a line feed becomes \x0A.
            std::array<char, 5> hex{};
            std::snprintf(hex.data(), hex.size(), "\\x%02X", byte);
            out += hex.data();
        }
    }
    return out;
}

// std::visit needs an overload for each kind of event, so a kind added to Event without one here
// does not compile.
struct Describer {
    std::string operator()(const PressTile& e) const { return "press " + tileName(e.tile); }
    std::string operator()(const ReleaseTile& e) const {
        return e.inside ? "release inside" : "release outside";
    }
    std::string operator()(const ClickTile& e) const { return "click " + tileName(e.tile); }
    std::string operator()(const ClickCell& e) const {
        return "click cell " + std::to_string(e.cell);
    }
    std::string operator()(const ClickButton& e) const {
        // The number is printed as it stands, even out of range, because requireOperand describes
        // the very events it refuses.
        return "click Command" + std::to_string(e.number);
    }
    std::string operator()(const Tick& /*e*/) const { return "tick"; }
    std::string operator()(const Ticks& e) const { return std::to_string(e.count) + " ticks"; }
    std::string operator()(const TypeText& e) const { return "type \"" + escaped(e.text) + '"'; }
    std::string operator()(const SetPuzzle& e) const {
        return "set puzzle " + std::to_string(e.number);
    }
};

// --- Delivery ----------------------------------------------------------------

ButtonId buttonNumbered(int number) {
    // The position is the button's number less one: 1 sets, 2 is the answer, 3 up, 4 down. Another
    // order would change what already encoded events do.
    static constexpr std::array buttons{SetButton, AnswerButton, UpButton, DownButton};
    // The decoder gives only 1 to 4, but an event may also be built by hand.
    if (number < 1 || number > static_cast<int>(buttons.size())) {
        throw std::invalid_argument("there is no Command" + std::to_string(number));
    }
    return buttons.at(static_cast<std::size_t>(number - 1));
}

// Whether set-up will find a puzzle for the text in Text1. Reading the text is
// the number reader's job, tested on its own; SetPuzzle events skip it.
bool namesAPuzzle(std::string_view text) {
    const auto number = NumberFromText(text);
    // The number is tested before it is dereferenced, so text that holds none ends here with
    // false.
    return number && PuzzleCatalogue(*number).has_value();
}

// Plays one event on the game and notes in the history what the invariants must know about it. The
// calls can be const because they change only what the two references point to.
class Deliverer {
public:
    Deliverer(WindowlessGame& game, History& history) : game_(game), history_(history) {}

    void operator()(const PressTile& e) const { game_.pressTile(e.tile); }
    void operator()(const ReleaseTile& e) const { game_.releaseTile(e.inside); }
    void operator()(const ClickTile& e) const { game_.clickTile(e.tile); }
    void operator()(const ClickCell& e) const { game_.clickCell(e.cell); }
    void operator()(const ClickButton& e) const {
        const ButtonId button = buttonNumbered(e.number);
        if (button == SetButton) {
            // Judged before the click, from the text as the player left it, so nothing the set-up
            // writes can sway the answer. The other buttons load nothing and leave the history
            // alone.
            noteSetUp(namesAPuzzle(game_.ui().text(PuzzleNumberBox)));
        }
        game_.clickButton(button);
    }
    void operator()(const Tick& /*e*/) const { game_.tick(); }
    void operator()(const Ticks& e) const {
        int delivered = 0;
        // A stopped clock refuses the tick, so a long run on it ends after one call, and a game
        // that stops midway gets no more.
        while (delivered < e.count && game_.tick()) {
            ++delivered;
        }
    }
    void operator()(const TypeText& e) const { game_.type(PuzzleNumberBox, e.text); }
    void operator()(const SetPuzzle& e) const {
        game_.type(PuzzleNumberBox, std::to_string(e.number));
        // The number is known here, so its range decides. 0 still counts as a set-up, but as one
        // that loads nothing.
        noteSetUp(e.number >= 1 && e.number <= PuzzleCount);
        game_.clickButton(SetButton);
    }

private:
    void noteSetUp(bool loadsAPuzzle) const {
        history_.setUp = true;
        // Once true it stays true: a later set-up with an unknown number does not take the earlier
        // puzzle off the record.
        history_.puzzleLoaded = history_.puzzleLoaded || loadsAPuzzle;
    }

    WindowlessGame& game_;
    History& history_;
};

// --- The invariants ----------------------------------------------------------

// The layout values the checker holds the game to, read once.
struct LayoutValues {
    std::array<Colour, TileCount> tileColours{};
    // Names only; each Checker looks up the images for them in the game it is given.
    std::array<std::string_view, TileCount> tileAssets{};
    Colour selectionBoxColour = 0;
    std::array<Colour, CellCount> answerColours{};
};

const LayoutValues& layoutValues() {
    // Built on the first call and kept for the rest of the program, so the reference each Checker
    // holds stays valid.
    static const LayoutValues values = [] {
        LayoutValues v;
        for (int t = 0; t < TileCount; ++t) {
            v.tileColours.at(t) = LayoutOf(tile(t)).back;
            v.tileAssets.at(t) = LayoutOf(tile(t)).picture;
        }
        v.selectionBoxColour = LayoutOf(SelectionBox).back;
        for (int i = 0; i < CellCount; ++i) {
            v.answerColours.at(i) = LayoutOf(answerCell(i)).back;
        }
        return v;
    }();
    return values;
}

// Every text FormatTime gives for a count the clock can hold.
const std::set<std::string, std::less<>>& timeTexts() {
    // std::less<> lets message() look up a string_view without making a string of it.
    static const std::set<std::string, std::less<>> texts = [] {
        std::set<std::string, std::less<>> all;
        // Starts at -1, the count from start-up. The counter is an int because a 16-bit one could
        // never pass the upper limit.
        for (int s = -1; s <= std::numeric_limits<std::int16_t>::max(); ++s) {
            all.insert(FormatTime(static_cast<std::int16_t>(s)));
        }
        return all;
    }();
    return texts;
}

std::string quoted(std::string_view text) {
    return '"' + std::string{text} + '"';
}

std::string cellList(const std::vector<int>& cells) {
    std::string list;
    for (const int cell : cells) {
        list += (list.empty() ? "" : ", ") + std::to_string(cell);
    }
    return list;
}

// The rows, columns and diagonals that must each hold every piece once.
struct Line {
    const char* name;
    std::array<int, 4> cells;
};

// Cells are numbered row by row, so a column steps by 4, the main diagonal by 5 and the other by
// 3.
constexpr std::array<Line, 10> RuleLines{{{"row 0", {0, 1, 2, 3}},
                                          {"row 1", {4, 5, 6, 7}},
                                          {"row 2", {8, 9, 10, 11}},
                                          {"row 3", {12, 13, 14, 15}},
                                          {"column 0", {0, 4, 8, 12}},
                                          {"column 1", {1, 5, 9, 13}},
                                          {"column 2", {2, 6, 10, 14}},
                                          {"column 3", {3, 7, 11, 15}},
                                          {"the main diagonal", {0, 5, 10, 15}},
                                          {"the other diagonal", {3, 6, 9, 12}}}};

// Compares what the window shows with the game's state and with the history, and writes each
// contradiction down as a sentence. An object serves for one run: the checks gather notes in its
// members that later checks read, and nothing resets them.
class Checker {
public:
    Checker(const WindowlessGame& game, const History& history)
        : ui_(game.ui()), form_(game.state()), history_(history), layout_(layoutValues()) {
        for (int t = 0; t < TileCount; ++t) {
            // Fetched from this game's own operations, because pictures are compared as images and
            // not by name.
            tilePictures_.at(t) = ui_.asset(layout_.tileAssets.at(t));
        }
    }

    // The order matters. answer() notes the colours that board() compares with, board() collects
    // the empty cells and clock() the running flag and the shown time, and message() reads all
    // three. An empty result means that every invariant held.
    std::vector<std::string> run() {
        tiles();
        selection();
        answer();
        board();
        missCount();
        clock();
        message();
        return std::move(found_);
    }

private:
    void breach(std::string what) { found_.push_back(std::move(what)); }

    // The first tile with this colour, or -1 for none. It identifies a piece only as long as the
    // tiles' colours differ.
    [[nodiscard]] int tileWithColour(Colour colour) const {
        for (int t = 0; t < TileCount; ++t) {
            if (layout_.tileColours.at(t) == colour) {
                return t;
            }
        }
        return -1;
    }

    // A box in a tile's colour holds that tile's piece: the very image, not a copy.
    void holdsPictureOfTile(PictureBoxId box, int tile) {
        const Picture picture = ui_.picture(box);
        const Picture& own = tilePictures_.at(tile);
        if (picture != own) {
            // Two images can bear the same name, so that case is marked as another image;
            // otherwise the report would name the same picture twice and explain nothing.
            breach(propertyPath(box, Property::Picture) + " is " + pictureName(picture) +
                   (picture && pictureName(picture) == pictureName(own) ? " (another image)" : "") +
                   ", but its colour is that of tile " + std::to_string(tile) +
                   ", whose picture is " + pictureName(own));
        }
    }

    void holdsNoPicture(PictureBoxId box, const char* because) {
        const Picture picture = ui_.picture(box);
        if (picture) {
            breach(propertyPath(box, Property::Picture) + " is " + pictureName(picture) + ", but " +
                   because);
        }
    }

    void tiles() {
        for (int t = 0; t < TileCount; ++t) {
            const Colour colour = ui_.backColor(tile(t));
            if (colour != layout_.tileColours.at(t)) {
                breach(propertyPath(tile(t), Property::BackColor) + " is " + colourName(colour) +
                       ", but the tile's colour is " + colourName(layout_.tileColours.at(t)));
            }
            // Checked even after a wrong colour, since the tile is known here by its index.
            holdsPictureOfTile(tile(t), t);
        }
    }

    void selection() {
        const PictureBoxId box = SelectionBox;
        const Colour colour = ui_.backColor(box);
        // The box's own layout colour means that no piece has been shown yet, so it is told apart
        // before any tile is looked for.
        if (colour == layout_.selectionBoxColour) {
            holdsNoPicture(box, "the selection box shows no piece yet");
        } else if (const int tile = tileWithColour(colour); tile < 0) {
            breach(propertyPath(box, Property::BackColor) + " is " + colourName(colour) +
                   ", which is neither the selection box's own colour nor a tile's");
        } else {
            holdsPictureOfTile(box, tile);
        }
        const int selected = form_.SelectedTile;
        // The selection box's index lies outside the tile range and is allowed by name.
        if ((selected < 0 || selected >= TileCount) && selected != SelectionBoxIndex) {
            breach("SelectedTile is " + std::to_string(selected) +
                   ", which names neither a tile nor the selection box");
        }
    }

    void answer() {
        // Cell 0 is the measure for the others, so if it alone is out of step, the other 15 are
        // reported.
        const bool shown = ui_.visible(answerCell(0));
        for (int i = 1; i < CellCount; ++i) {
            if (ui_.visible(answerCell(i)) != shown) {
                breach(propertyPath(answerCell(i), Property::Visible) + " differs from " +
                       propertyPath(answerCell(0), Property::Visible) +
                       ", but the answer cells are shown and hidden together");
            }
        }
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
            // answerColours_ stays unfilled on this path; board() leaves early on the same flag
            // and never reads it.
            return;
        }
        std::array<int, CellCount> pieces{};
        bool allPieces = true;
        for (int i = 0; i < CellCount; ++i) {
            const Colour colour = ui_.backColor(answerCell(i));
            // Noted even when it is no piece's colour, so board() compares with what is really
            // shown.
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
        // A -1 among the pieces would make seen.at() throw, and a line with an unknown piece
        // cannot be judged anyway.
        if (!allPieces) {
            return;
        }
        for (const Line& line : RuleLines) {
            std::array<bool, TileCount> seen{};
            for (const int cell : line.cells) {
                seen.at(pieces.at(cell)) = true;
            }
            // Four cells hold all four pieces only if none repeats: pieces 0, 1, 1, 3 mark three,
            // so the line is reported.
            if (std::count(seen.begin(), seen.end(), true) != TileCount) {
                breach(std::string{"the answer repeats a piece in "} + line.name);
            }
        }
    }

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
            // Grey is tested before the tiles because it is no piece's colour and would be
            // reported as a stray one.
            if (colour == EmptyGrey) {
                empty_.push_back(i);
                holdsNoPicture(cell, "the cell is empty");
                continue;
            }
            if (colour == DefaultColour) {
                breach(propertyPath(cell, Property::BackColor) +
                       " is default, but a puzzle has been loaded, which paints every cell");
                continue;
            }
            const int tile = tileWithColour(colour);
            if (tile < 0) {
                breach(propertyPath(cell, Property::BackColor) + " is " + colourName(colour) +
                       ", which is neither EmptyGrey nor a piece's colour");
                continue;
            }
            holdsPictureOfTile(cell, tile);
            // Holds for given and placed pieces alike: a wrong piece counts as a miss and never
            // reaches the board.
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

    void missCount() {
        const int misses = form_.MissCount;
        if (misses < 0 || misses > MissLimit) {
            breach("MissCount is " + std::to_string(misses) + ", but it stays within 0 to " +
                   std::to_string(MissLimit));
        }
        // Set-up writes the count and every miss writes it at once, so it always shows.
        const std::string shown = ui_.text(MissCountBox);
        // Before the first set-up the count is already 0 while its box is still empty, so the two
        // are compared only afterwards.
        if (!history_.setUp) {
            if (!shown.empty()) {
                breach("Text2.Text is " + quoted(shown) +
                       ", but no puzzle has been set, so it is still empty");
            }
        } else if (shown != std::to_string(misses)) {
            breach("Text2.Text is " + quoted(shown) + ", but MissCount is " +
                   std::to_string(misses));
        }
        // Only the range is held here; the cells that really are empty are gathered by board().
        if (form_.EmptyCount < 0 || form_.EmptyCount > CellCount) {
            breach("EmptyCount is " + std::to_string(form_.EmptyCount) + ", but the board has " +
                   std::to_string(CellCount) + " cells");
        }
    }

    void clock() {
        // The count is 16 bits wide, so its upper bound of 32,767 holds by its type;
        // a clock that wraps shows up here as a negative count.
        const int seconds = form_.ElapsedSeconds;
        // Any set-up counts, with or without a puzzle: before the first one the count must be
        // exactly -1, after it never negative.
        if (!history_.setUp && seconds != -1) {
            breach("ElapsedSeconds is " + std::to_string(seconds) +
                   ", but no puzzle has been set, so it is still -1 from start-up");
        } else if (history_.setUp && seconds < 0) {
            breach("ElapsedSeconds is " + std::to_string(seconds) +
                   ", but the clock counts up from 0 and holds at 32767");
        }
        const int interval = ui_.interval(Clock);
        // message() relies on this flag. An interval that is neither 0 nor ClockInterval is
        // reported and treated as not running.
        running_ = interval == ClockInterval;
        if (interval != 0 && !running_) {
            breach("Timer1.Interval is " + std::to_string(interval) +
                   ", but the clock is either stopped (0) or ticking each second (1000)");
        } else if (!history_.setUp && interval != 0) {
            breach("Timer1.Interval is " + std::to_string(interval) +
                   ", but no puzzle has been set, so the clock is still stopped");
        }
        // Worked out afresh from the count, so a time text left behind by a missed update shows
        // up.
        const std::string expected = FormatTime(form_.ElapsedSeconds);
        if (form_.TimeText != expected) {
            breach("TimeText is " + quoted(form_.TimeText) + ", but ElapsedSeconds " +
                   std::to_string(seconds) + " gives " + quoted(expected));
        }
        timeShown_ = ui_.text(TimeBox);
        // While the clock runs, and before any set-up, the box must match the time text exactly.
        // Once stopped it may also be empty, as the end of a game clears it and a later board
        // click can bring the time back.
        if (running_ || !history_.setUp) {
            if (timeShown_ != form_.TimeText) {
                breach("Text3.Text is " + quoted(timeShown_) + ", but the clock's time text is " +
                       quoted(form_.TimeText));
            }
        } else if (!timeShown_.empty() && timeShown_ != form_.TimeText) {
            breach("Text3.Text is " + quoted(timeShown_) +
                   ", but a stopped clock leaves it empty or showing the last time text " +
                   quoted(form_.TimeText));
        }
    }

    void message() {
        // Kept in a named string because text, and the time cut from it, only point into it.
        const std::string caption = ui_.caption(MessageLine);
        const std::string_view text = caption;
        const std::string_view successHead = "正解です。時間は";
        const std::string_view successTail = "でした。";
        const bool isReminder = text == MissLimitReminder;
        const bool isFailure = text == FailureMessage;
        // Strictly longer than head and tail together, so there is something between them and the
        // subtraction below cannot wrap.
        const bool isSuccess = text.size() > successHead.size() + successTail.size() &&
                               text.starts_with(successHead) && text.ends_with(successTail);
        const std::string_view time =
            isSuccess ? text.substr(successHead.size(),
                                    text.size() - successHead.size() - successTail.size())
                      : std::string_view{};
        const std::string what = "Label3.Caption is " + quoted(text);
        if (isSuccess && !timeTexts().contains(time)) {
            breach(what + ", whose time is no time text of the clock");
        } else if (!text.empty() && !isReminder && !isFailure && !isSuccess) {
            breach(what + ", which is none of the game's messages");
        }
        if (!history_.setUp) {
            if (!text.empty()) {
                breach(what + ", but no puzzle has been set");
            }
            return;
        }
        // The clock and the reminder go together in both directions. An empty line gets its own
        // report only with a stopped clock, since the first branch already covers a running one.
        if (running_ && !isReminder) {
            breach(what + ", but while the clock runs the reminder shows");
        } else if (!running_ && isReminder) {
            breach(what + ", but the clock has stopped, which only a win or the tenth miss does");
        } else if (text.empty()) {
            breach(what + ", but every set-up shows the reminder");
        }
        // Only a set-up resets the count, and it restarts the clock with it.
        if (form_.MissCount == MissLimit && running_) {
            breach("MissCount is " + std::to_string(form_.MissCount) +
                   ", but the clock still runs: the tenth miss ends the game");
        }
        // The count is reset only by a set-up, which also replaces the message, so the failure
        // text and ten misses must appear together.
        if (isFailure && form_.MissCount != MissLimit) {
            breach(what + ", but MissCount is " + std::to_string(form_.MissCount));
        }
        // The win stops the clock, so the time in the message must still be the clock's last text.
        if (isSuccess && time != form_.TimeText) {
            breach(what + ", but TimeText is " + quoted(form_.TimeText));
        }
        // A board click re-shows the time, but on a full board it clears it again.
        if (isSuccess && !timeShown_.empty()) {
            breach(what + ", but Text3.Text is " + quoted(timeShown_) +
                   ", which the win and every later board click leave empty");
        }
        // board() fills empty_ only once a puzzle is loaded, so the list says nothing before that.
        if (isSuccess && history_.puzzleLoaded && !empty_.empty()) {
            breach(what + ", but cells " + cellList(empty_) + " are still empty");
        }
    }

    // References, not copies: the game and its history must outlive the checker, which lives only
    // for the length of one call in breaches().
    const WindowlessOperations& ui_;
    const Game& form_;
    const History& history_;
    const LayoutValues& layout_;
    std::array<Picture, TileCount> tilePictures_{};
    std::vector<std::string> found_;
    // Filled by board() in index order; message() needs it to judge a win.
    std::vector<int> empty_;
    // Read by answer() once a puzzle is loaded, for board() to compare with.
    std::array<Colour, CellCount> answerColours_{};
    // Set by clock() along with the shown time, both for message().
    bool running_ = false;
    std::string timeShown_;
};

} // namespace

std::string describe(const Event& event) {
    return std::visit(Describer{}, event);
}

// Any sequence decodes, and none gives no events. Each step consumes at least one byte, so the
// loop ends.
std::vector<Event> decodeEvents(std::span<const std::uint8_t> bytes) {
    std::vector<Event> events;
    Reader in{bytes};
    while (!in.atEnd()) {
        events.push_back(decodeOne(in));
    }
    return events;
}

// One encoder appends all events to the same vector. The first event that does not fit throws
// std::invalid_argument, and no bytes are returned.
std::vector<std::uint8_t> encodeEvents(const std::vector<Event>& events) {
    std::vector<std::uint8_t> bytes;
    Encoder encoder{bytes};
    for (const Event& event : events) {
        std::visit(encoder, event);
    }
    return bytes;
}

// The history must be the one that has followed this game from its start; with a fresh one, the
// checks would take a game in play for one that was never set up.
void apply(const Event& event, WindowlessGame& game, History& history) {
    std::visit(Deliverer{game, history}, event);
    // The windowless record logs every write; nothing here reads the log, and over
    // a million events it would fill the memory.
    game.ui().clearEffects();
}

// Changes neither the game nor the history, so it can be asked after any event.
std::vector<std::string> breaches(const WindowlessGame& game, const History& history) {
    return Checker{game, history}.run();
}

} // namespace game::invariants
