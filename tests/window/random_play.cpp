// The random player of the window tests.
#include "random_play.h"

#include "game/catalogue.h"
#include "game/layout.h"

namespace window::testing {

using game::ControlId;

// Every property of every control, and the window's variables, as text lines.
std::vector<std::string> readEverything(const game::Operations& ui, const game::Game& form) {
    std::vector<std::string> lines;
    auto add = [&lines](ControlId id, game::Property property, const std::string& value) {
        lines.push_back(game::propertyPath(id, property) + " = " + value);
    };
    // Lines follow the order of the layout rows and the variables come last, so the lists of two
    // games can be compared by position: the same index is the same property in both.
    for (const game::ControlLayout& row : game::Layout()) {
        switch (row.kind()) {
        case game::Kind::PictureBox: {
            const game::PictureBoxId box{row.id};
            add(row.id, game::Property::BackColor, game::colourName(ui.backColor(box)));
            add(row.id, game::Property::Picture, game::pictureName(ui.picture(box)));
            add(row.id, game::Property::Visible, ui.visible(box) ? "true" : "false");
            break;
        }
        case game::Kind::TextBox:
            // The quotes keep an empty text or a lone space visible in the line, and tell a
            // full-width space from nothing at all.
            add(row.id, game::Property::Text, '"' + ui.text(game::TextBoxId{row.id}) + '"');
            break;
        case game::Kind::Label:
            add(row.id, game::Property::Caption, '"' + ui.caption(game::LabelId{row.id}) + '"');
            break;
        case game::Kind::Timer:
            add(row.id, game::Property::Interval,
                std::to_string(ui.interval(game::TimerId{row.id})));
            break;
        // These kinds add no line, so a difference in a button or in the window itself does not
        // show up in a comparison.
        case game::Kind::Window:
        case game::Kind::Button:
            break;
        }
    }
    lines.push_back("SelectedTile = " + std::to_string(form.SelectedTile));
    lines.push_back("MissCount = " + std::to_string(form.MissCount));
    lines.push_back("EmptyCount = " + std::to_string(form.EmptyCount));
    lines.push_back("ElapsedSeconds = " + std::to_string(form.ElapsedSeconds));
    lines.push_back("TimeText = \"" + form.TimeText + '"');
    return lines;
}

namespace {

// Texts a player might type into the puzzle number, odd ones among them.
const std::vector<std::string> TypedTexts{"1",    "2",   "3",     "4",     "5",    "6",
                                          "7",    "8",   "9",     "10",    "11",   "0",
                                          "100",  "2.5", "-5",    "99",    "１０", "\u3000３\u3000",
                                          "＋７", "abc", "",      " ",     "nan",  "1e3",
                                          "--1",  "🐦",   "1.2.3", "５．５"};

} // namespace

// Plays one random event on both and returns what it was.
std::string BothGames::playRandomEvent() {
    // Only the latest event's effects matter here; a log of a million would
    // weigh on every long run.
    windowless_.ui().clearEffects();
    return playWeightedEvent();
}

// One roll from 0 to 99 runs down a ladder of upper limits, so an event's share is its limit less
// the one before: 8 tile clicks, 3 presses released elsewhere, 48 board moves, 2 for each of the
// next five, 28 ticks and 3 typed texts. Changing one limit also changes the share of the event
// after it.
std::string BothGames::playWeightedEvent() {
    // Weighted so that games are both won and lost between set-ups.
    const int roll = pick(0, 99);
    if (roll < 8) {
        return clickTile(pickTile());
    }
    if (roll < 11) {
        return pressTileAndReleaseElsewhere(pickTile());
    }
    if (roll < 59) {
        // A careful player mostly places the right piece; a careless one mostly misses.
        const int careful = careless_ ? 8 : 48;
        // Rolls 11 to 58 get here. With 48 the limit is 59, so every one of them places the
        // answer's piece; with 8 it is 19, so rolls 11 to 18 do and the other 40 click a random
        // cell.
        return roll < 11 + careful ? placeTheAnswersPiece()
                                   : clickCell(pick(0, game::CellCount - 1));
    }
    if (roll < 61) {
        careless_ = pick(0, 1) == 1;
        // Typing is a statement of its own because the operands of + may be evaluated in either
        // order, and the number has to be in the box before the button is clicked.
        const std::string typed = type(std::to_string(pick(1, game::PuzzleCount)));
        return typed + ", " + clickButton(game::SetButton);
    }
    if (roll < 63) {
        // The button is clicked with whatever the number box holds, perhaps an odd text typed
        // earlier, and the player stays as careful or careless as before.
        return clickButton(game::SetButton);
    }
    if (roll < 65) {
        return clickButton(game::AnswerButton);
    }
    if (roll < 67) {
        return clickButton(game::UpButton);
    }
    if (roll < 69) {
        return clickButton(game::DownButton);
    }
    if (roll < 97) {
        return tick();
    }
    return type(
        TypedTexts.at(static_cast<std::size_t>(pick(0, static_cast<int>(TypedTexts.size()) - 1))));
}

std::vector<std::string> BothGames::windowless() const {
    return readEverything(windowless_.ui(), windowless_.state());
}
std::string BothGames::messageLine() const {
    return windowless_.ui().caption(game::MessageLine);
}
std::vector<std::string> BothGames::real() {
    return readEverything(window_.ui(), window_.mainWindow().state());
}

// Both ends are included, so callers pass a count less one. Every draw comes from random_, so a
// seed repeats a run only while the order and number of draws stay the same.
int BothGames::pick(int first, int last) {
    return std::uniform_int_distribution<int>(first, last)(random_);
}
// The draw has one value more than there are tiles; that extra one becomes the selection box,
// which is thus as likely as any single tile.
int BothGames::pickTile() {
    const int t = pick(0, game::TileCount);
    return t == game::TileCount ? game::SelectionBoxIndex : t;
}

// Like the other actions, this plays the event on the windowless game first and then on the
// window, and returns its description. An action that reached only one of them would make the two
// states drift apart.
std::string BothGames::clickTile(int tile) {
    windowless_.clickTile(tile);
    window_.click(game::tile(tile));
    return "click " + game::controlName(game::tile(tile));
}

std::string BothGames::pressTileAndReleaseElsewhere(int tile) {
    windowless_.pressTile(tile);
    // The windowless game is told only that the release was not over the tile, while the window
    // needs a real place for it, hence the random board cell.
    windowless_.releaseTile(false);
    const ControlId elsewhere = game::boardCell(pick(0, game::CellCount - 1));
    window_.pressAt(window_.centreOf(game::tile(tile)));
    window_.releaseAt(window_.centreOf(elsewhere));
    return "press " + game::controlName(game::tile(tile)) + ", release over " +
           game::controlName(elsewhere);
}

std::string BothGames::clickCell(int cell) {
    windowless_.clickCell(cell);
    window_.click(game::boardCell(cell));
    return "click " + game::controlName(game::boardCell(cell));
}

// The right piece on an empty cell, chosen from the windowless state: without
// it a random game would hardly ever be won.
std::string BothGames::placeTheAnswersPiece() {
    const game::Operations& ui = windowless_.ui();
    std::vector<int> empty;
    for (int i = 0; i < game::CellCount; ++i) {
        // A cell counts as empty by its background colour, not by its picture.
        if (ui.backColor(game::boardCell(i)) == game::EmptyGrey) {
            empty.push_back(i);
        }
    }
    // On a full board a random cell is clicked instead, which also keeps pick from being called
    // with a last value of -1.
    if (empty.empty()) {
        return clickCell(pick(0, game::CellCount - 1));
    }
    const int cell =
        empty.at(static_cast<std::size_t>(pick(0, static_cast<int>(empty.size()) - 1)));
    for (int t = 0; t < game::TileCount; ++t) {
        // The right piece is the first tile with the same background colour as the answer's cell.
        if (ui.backColor(game::tile(t)) == ui.backColor(game::answerCell(cell))) {
            // The tile must be clicked before the cell, so its click is a separate statement and
            // not an operand of the same + expression.
            const std::string chosen = clickTile(t);
            return chosen + ", " + clickCell(cell);
        }
    }
    // When no tile has the answer's colour, the cell is clicked with whatever is selected already.
    return clickCell(cell);
}

std::string BothGames::clickButton(game::ButtonId button) {
    windowless_.clickButton(button);
    window_.click(button);
    return "click " + game::controlName(button);
}

std::string BothGames::tick() {
    // Both ticks are taken before they are compared, so each game gets its tick whatever the other
    // one returns. A disagreement is only noted in the returned text and fails nothing here.
    const bool windowlessTicked = windowless_.tick();
    const bool realTicked = window_.tick();
    return std::string{"tick"} + (windowlessTicked == realTicked ? "" : " (delivered to one only)");
}

std::string BothGames::type(const std::string& text) {
    windowless_.type(game::PuzzleNumberBox, text);
    // The windowless game takes the UTF-8 text as it is; the window needs it as a QString.
    window_.type(game::PuzzleNumberBox, window::toQString(text));
    return "type \"" + text + "\" into Text1";
}

} // namespace window::testing
