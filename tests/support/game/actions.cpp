// The byte encoding of the player's actions, and their printable descriptions.
#include "tests/support/game/actions.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace game::support {

namespace {

// Turns bytes into player actions and back, and words each action for failure messages. Decoding
// reads one byte at a time through Reader, looks up the kind by the high nibble and takes further
// bytes where the kind needs them; input that runs out still yields an action. Encoding visits
// each action with Encoder, which rejects operands the format cannot hold. Both directions share
// the nibble table, the button order and the operand constants, so a change to one of these alters
// the meaning of stored bytes.
enum class Kind : std::uint8_t {
    Press,
    Release,
    ClickTile,
    ClickCell,
    Button,
    Tick,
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
    // The lowest nibble wins where a kind has several: ClickCell is written as 4, although 13 to
    // 15 decode to it too.
    for (std::size_t nibble = 0; nibble < KindOfNibble.size(); ++nibble) {
        if (KindOfNibble.at(nibble) == kind) {
            return static_cast<int>(nibble);
        }
    }
    return 0;
}

// The buttons by their operand.
constexpr std::array EncodedButtons{SetButton, AnswerButton, UpButton, DownButton};

// One past the last tile, so a remainder by TileCount + 1 covers the four tiles and the box.
constexpr int SelectionBoxOperand = 4;
// The highest nibble value marks a length held in the next byte; 0 to 14 are lengths themselves.
constexpr int LongTextOperand = 15;
constexpr int LongTickOperand = 15;

// Views the bytes without owning them, so they must outlive the reader. at_ stays at or below the
// size, which keeps the subtraction in take from wrapping round.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    [[nodiscard]] bool atEnd() const { return at_ >= bytes_.size(); }

    // Past the end it gives 0 and does not advance, so an action cut off after its first byte
    // still decodes.
    std::uint8_t next() { return atEnd() ? 0 : bytes_[at_++]; }

    std::string take(std::size_t count) {
        // A length beyond the remaining input is shortened to what is left, possibly to nothing.
        count = std::min(count, bytes_.size() - at_);
        std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), count);
        at_ += count;
        return text;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// Operand 9 gives 9 % 5 = 4, the selection box; operand 15 gives tile 0.
int tileFromOperand(int operand) {
    const int tile = operand % (TileCount + 1);
    return tile == SelectionBoxOperand ? SelectionBoxIndex : tile;
}

// 0x47 splits into kind nibble 4 and operand 7, a click on cell 7; 0xD7 decodes to the same
// action.
Action decodeOne(Reader& in) {
    const std::uint8_t op = in.next();
    const int operand = op & 0x0F;
    switch (KindOfNibble.at(op >> 4)) {
    case Kind::Press:
        return PressTile{tileFromOperand(operand)};
    case Kind::Release:
        return ReleaseTile{(operand & 1) != 0};
    case Kind::ClickTile:
        return ClickTile{tileFromOperand(operand)};
    case Kind::ClickCell:
        return ClickCell{operand};
    case Kind::Button:
        return ClickButton{
            EncodedButtons.at(static_cast<std::size_t>(operand) % EncodedButtons.size())};
    case Kind::Tick:
        return Tick{};
    // 0xA3 followed by 0x09 is 1 + 9 = 10 ticks, as the operand 3 is ignored; 0xAF reads no second
    // byte.
    case Kind::Ticks:
        // Long runs are rare in random bytes: each tick costs a handler run.
        return Ticks{operand == LongTickOperand ? LongTickRun : 1 + in.next()};
    case Kind::Type: {
        // The length must be read before the text. A length byte may also be below 15, so decoding
        // and encoding again can give shorter bytes.
        const auto length =
            static_cast<std::size_t>(operand < LongTextOperand ? operand : in.next());
        return TypeText{in.take(length)};
    }
    case Kind::Set:
        return SetPuzzle{operand % (HighestSetNumber + 1)};
    }
    return Tick{};
}

void requireOperand(bool fits, const Action& action) {
    if (!fits) {
        throw std::invalid_argument("the byte encoding cannot carry: " + describe(action));
    }
}

// Each overload checks its operand before the first byte is appended, so a rejected action leaves
// nothing half written.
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
        const auto* found = std::find(EncodedButtons.begin(), EncodedButtons.end(), e.button);
        requireOperand(found != EncodedButtons.end(), e);
        op(Kind::Button, static_cast<int>(found - EncodedButtons.begin()));
    }
    void operator()(const Tick& /*e*/) { op(Kind::Tick, 0); }
    void operator()(const Ticks& e) {
        // Tested first, because the long run lies outside the 1 to 256 accepted below.
        if (e.count == LongTickRun) {
            op(Kind::Ticks, LongTickOperand);
            return;
        }
        requireOperand(e.count >= 1 && e.count <= MaxShortTickRun, e);
        op(Kind::Ticks, 0);
        // Storing one less fits 256 ticks into a byte as 255; the decoder adds the one back.
        out_.push_back(static_cast<std::uint8_t>(e.count - 1));
    }
    void operator()(const TypeText& e) {
        requireOperand(e.text.size() <= MaxTypedBytes, e);
        // Fourteen bytes of text start with 0xBE; fifteen need 0xBF and then 0x0F.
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
    static int tileOperand(int tile, const Action& action) {
        if (tile == SelectionBoxIndex) {
            return SelectionBoxOperand;
        }
        requireOperand(tile >= 0 && tile < TileCount, action);
        return tile;
    }

    void op(Kind kind, int operand) {
        // The operand must stay within 0 to 15, or it would spill into the kind: Set with 5 is 12
        // << 4 | 5 = 0xC5.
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
        // Where char is signed, a byte such as 0xFF would be negative and print with more than two
        // hex digits.
        const auto byte = static_cast<unsigned char>(c);
        // Quotes and backslashes are escaped as well, so a quote in the text cannot pass for the
        // closing one.
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            // Backslash, x, two digits and the terminating NUL make five.
            std::array<char, 5> hex{};
            std::snprintf(hex.data(), hex.size(), "\\x%02X", byte);
            out += hex.data();
        }
    }
    return out;
}

// std::visit needs an overload for each alternative of Action, so a new action does not compile
// until it is described here and encoded above.
struct Describer {
    std::string operator()(const PressTile& e) const { return "press " + tileName(e.tile); }
    std::string operator()(const ReleaseTile& e) const {
        return e.inside ? "release inside" : "release outside";
    }
    std::string operator()(const ClickTile& e) const { return "click " + tileName(e.tile); }
    std::string operator()(const ClickCell& e) const {
        return "click cell " + std::to_string(e.cell);
    }
    std::string operator()(const ClickButton& e) const { return "click " + controlName(e.button); }
    std::string operator()(const Tick& /*e*/) const { return "tick"; }
    std::string operator()(const Ticks& e) const { return std::to_string(e.count) + " ticks"; }
    std::string operator()(const TypeText& e) const { return "type \"" + escaped(e.text) + '"'; }
    std::string operator()(const SetPuzzle& e) const {
        return "set puzzle " + std::to_string(e.number);
    }
};

} // namespace

std::string describe(const Action& action) {
    return std::visit(Describer{}, action);
}

std::vector<Action> decodeActions(std::span<const std::uint8_t> bytes) {
    std::vector<Action> actions;
    Reader in{bytes};
    // Ends for any input, since decodeOne consumes at least one byte per round.
    while (!in.atEnd()) {
        actions.push_back(decodeOne(in));
    }
    return actions;
}

std::vector<std::uint8_t> encodeActions(const std::vector<Action>& actions) {
    std::vector<std::uint8_t> bytes;
    Encoder encoder{bytes};
    for (const Action& action : actions) {
        std::visit(encoder, action);
    }
    return bytes;
}

} // namespace game::support
