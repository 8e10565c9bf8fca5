// Long random sequences of events played on the windowless game and on the real
// window alike: after every event both must read the same in every property.
#include "catalogue.h"
#include "layout.h"
#include "messages.h"
#include "window_driver.h"
#include "windowless.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace window::testing {
namespace {

using game::ControlId;

// Every property of every control, and the window's variables, as text lines.
std::vector<std::string> readEverything(const game::Operations& ui, const game::Form& form) {
    std::vector<std::string> lines;
    auto add = [&lines](ControlId id, game::Property property, const std::string& value) {
        lines.push_back(game::propertyPath(id, property) + " = " + value);
    };
    for (const game::ControlLayout& row : game::Layout()) {
        switch (row.kind) {
        case game::Kind::PictureBox:
            add(row.id, game::Property::BackColor, game::colourName(ui.backColor(row.id)));
            add(row.id, game::Property::Picture, game::pictureName(ui.picture(row.id)));
            add(row.id, game::Property::Visible, ui.visible(row.id) ? "true" : "false");
            break;
        case game::Kind::TextBox:
            add(row.id, game::Property::Text, '"' + ui.text(row.id) + '"');
            break;
        case game::Kind::Label:
            add(row.id, game::Property::Caption, '"' + ui.caption(row.id) + '"');
            break;
        case game::Kind::Timer:
            add(row.id, game::Property::Interval, std::to_string(ui.interval(row.id)));
            break;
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

// Texts a player might type into the puzzle number, odd ones among them.
const std::vector<std::string> TypedTexts{"1",    "2",   "3",     "4",     "5",    "6",
                                          "7",    "8",   "9",     "10",    "11",   "0",
                                          "100",  "2.5", "-5",    "99",    "１０", "\u3000３\u3000",
                                          "＋７", "abc", "",      " ",     "nan",  "1e3",
                                          "--1",  "🐦",   "1.2.3", "５．５"};

// Both games side by side, driven by the same events.
class BothGames {
public:
    explicit BothGames(unsigned seed) : random_(seed) {}

    // Plays one random event on both and returns what it was.
    std::string playRandomEvent() {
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
            return roll < 11 + careful ? placeTheAnswersPiece()
                                       : clickCell(pick(0, game::CellCount - 1));
        }
        if (roll < 61) {
            careless_ = pick(0, 1) == 1;
            const std::string typed = type(std::to_string(pick(1, game::PuzzleCount)));
            return typed + ", " + clickButton(game::Command1);
        }
        if (roll < 63) {
            return clickButton(game::Command1);
        }
        if (roll < 65) {
            return clickButton(game::Command2);
        }
        if (roll < 67) {
            return clickButton(game::Command3);
        }
        if (roll < 69) {
            return clickButton(game::Command4);
        }
        if (roll < 97) {
            return tick();
        }
        return type(TypedTexts.at(
            static_cast<std::size_t>(pick(0, static_cast<int>(TypedTexts.size()) - 1))));
    }

    std::vector<std::string> windowless() const {
        return readEverything(windowless_.ui(), windowless_.form());
    }
    std::string messageLine() const { return windowless_.ui().caption(game::Label3); }
    std::vector<std::string> real() { return readEverything(window_.ui(), window_.form1().form()); }

private:
    int pick(int first, int last) {
        return std::uniform_int_distribution<int>(first, last)(random_);
    }
    int pickTile() {
        const int t = pick(0, game::TileCount);
        return t == game::TileCount ? game::SelectionBox : t;
    }

    std::string clickTile(int tile) {
        windowless_.clickTile(tile);
        window_.click(game::Picture2(tile));
        return "click " + game::controlName(game::Picture2(tile));
    }

    std::string pressTileAndReleaseElsewhere(int tile) {
        windowless_.pressTile(tile);
        windowless_.releaseTile(false);
        const ControlId elsewhere = game::Picture1(pick(0, game::CellCount - 1));
        window_.pressAt(window_.centreOf(game::Picture2(tile)));
        window_.releaseAt(window_.centreOf(elsewhere));
        return "press " + game::controlName(game::Picture2(tile)) + ", release over " +
               game::controlName(elsewhere);
    }

    std::string clickCell(int cell) {
        windowless_.clickCell(cell);
        window_.click(game::Picture1(cell));
        return "click " + game::controlName(game::Picture1(cell));
    }

    // The right piece on an empty cell, chosen from the windowless state: without
    // it a random game would hardly ever be won.
    std::string placeTheAnswersPiece() {
        const game::Operations& ui = windowless_.ui();
        std::vector<int> empty;
        for (int i = 0; i < game::CellCount; ++i) {
            if (ui.backColor(game::Picture1(i)) == game::EmptyGrey) {
                empty.push_back(i);
            }
        }
        if (empty.empty()) {
            return clickCell(pick(0, game::CellCount - 1));
        }
        const int cell =
            empty.at(static_cast<std::size_t>(pick(0, static_cast<int>(empty.size()) - 1)));
        for (int t = 0; t < game::TileCount; ++t) {
            if (ui.backColor(game::Picture2(t)) == ui.backColor(game::Picture3(cell))) {
                const std::string chosen = clickTile(t);
                return chosen + ", " + clickCell(cell);
            }
        }
        return clickCell(cell);
    }

    std::string clickButton(ControlId button) {
        windowless_.clickButton(button);
        window_.click(button);
        return "click " + game::controlName(button);
    }

    std::string tick() {
        const bool windowlessTicked = windowless_.tick();
        const bool realTicked = window_.tick();
        return std::string{"tick"} +
               (windowlessTicked == realTicked ? "" : " (delivered to one only)");
    }

    std::string type(const std::string& text) {
        windowless_.type(game::Text1, text);
        window_.type(game::Text1, QString::fromStdString(text));
        return "type \"" + text + "\" into Text1";
    }

    std::mt19937 random_;
    bool careless_ = false;
    game::WindowlessGame windowless_;
    WindowDriver window_;
};

class RandomPlay : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomPlay, ReadsTheSameOnTheWindowAsWithoutAWindowAfterEveryEvent) {
    BothGames games(GetParam());
    ASSERT_EQ(games.real(), games.windowless()) << "at start-up";
    constexpr int Events = 3000;
    bool sawWin = false;
    bool sawLoss = false;
    for (int n = 1; n <= Events; ++n) {
        const std::string event = games.playRandomEvent();
        const auto expected = games.windowless();
        sawWin = sawWin || games.messageLine().starts_with("正解です。");
        sawLoss = sawLoss || games.messageLine() == game::FailureMessage;
        const auto actual = games.real();
        for (std::size_t line = 0; line < expected.size(); ++line) {
            ASSERT_EQ(actual.at(line), expected.at(line)) << "after event " << n << ": " << event;
        }
        ASSERT_EQ(event.find("one only"), std::string::npos) << "event " << n << ": " << event;
    }
    // Without both, the sequence never reached the ends of a game.
    EXPECT_TRUE(sawWin);
    EXPECT_TRUE(sawLoss);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1U, 2U, 3U, 20261218U));

} // namespace
} // namespace window::testing
