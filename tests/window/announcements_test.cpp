// What screen readers are told as the game is played: one sentence for what each input changed,
// and the notification that carries it, which never shows.
#include "game/catalogue.h"
#include "tests/support/game/test_names.h"
#include "tests/support/window/window_driver.h"
#include "window/game_window/keyboard_play.h"
#include "window/game_window/scene.h"

#include <QAccessible>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace window::testing {
namespace {

// The cells puzzle 1 gives, and how a screen reader hears them.
const std::vector<int> GivenCells = [] {
    std::vector<int> cells;
    const auto puzzle = game::puzzleCatalogue(1).value();
    for (int cell = 0; cell < game::CellCount; ++cell) {
        if (puzzle.givenDigits.at(cell) != 0) {
            cells.push_back(cell);
        }
    }
    return cells;
}();
const std::string Puzzle1Board = "盤面 2行4列 タカ、盤面 3行4列 ヤマセミ、盤面 4行3列 カワセミ。";

// The cases below play the window through it.
class AScreenReaderIsTold : public ::testing::Test {
public:
    AScreenReaderIsTold() {
        Announcements& announcements = driver.mainWindow().announcements();
        QObject::connect(&announcements, &Announcements::announced, &announcements,
                         [this](const QString& sentence) { told_.push_back(toUtf8(sentence)); });
    }

    // What was told since the last call, once the handlers of the inputs are done: the
    // sentences told one after the other, each on a line of its own.
    std::string told() {
        QCoreApplication::processEvents();
        std::string lines;
        for (const std::string& sentence : std::exchange(told_, {})) {
            lines += sentence + "\n";
        }
        return lines;
    }

    // Each input is handled, and what it changed told, before the next: a person is
    // slower than the event loop.
    void click(game::ControlId id) {
        driver.click(id);
        QCoreApplication::processEvents();
    }
    void pressKey(Qt::Key key) {
        driver.pressKey(key);
        QCoreApplication::processEvents();
    }

    void setPuzzle() { click(game::SetButton); }
    void place(int cell) {
        click(game::tile(driver.answerTile(cell)));
        click(game::boardCell(cell));
    }
    // A click on a given cell, which is never empty.
    void miss() { click(game::boardCell(GivenCells.front())); }
    // Every cell placed but `last`.
    void placeAllBut(int last) {
        for (int cell = 0; cell < game::CellCount; ++cell) {
            const bool given =
                std::find(GivenCells.begin(), GivenCells.end(), cell) != GivenCells.end();
            if (!given && cell != last) {
                place(cell);
            }
        }
    }

    WindowDriver driver;

private:
    std::vector<std::string> told_;
};

TEST_F(AScreenReaderIsTold, ThePuzzleSetAsItsGivenPiecesTheCountAndTheReminder) {
    setPuzzle();
    EXPECT_EQ(told(), Puzzle1Board + "お手つき回数 0。お手つきは１０回までです。\n")
        << "the answer cells hidden by the set are no news of their own";
}

struct Input {
    const char* name;
    // What the player does first, told or not, and the input whose telling is checked.
    std::function<void(AScreenReaderIsTold&)> before;
    std::function<void(AScreenReaderIsTold&)> input;
    std::string told;
    friend std::ostream& operator<<(std::ostream& out, const Input& i) { return out << i.name; }
};

class OnPuzzle1 : public AScreenReaderIsTold, public ::testing::WithParamInterface<Input> {};

TEST_P(OnPuzzle1, HearsWhatTheInputChangedInOneSentence) {
    setPuzzle();
    if (GetParam().before) {
        GetParam().before(*this);
    }
    (void)told();
    GetParam().input(*this);
    EXPECT_EQ(told(), GetParam().told);
}

const Input Inputs[] = {
    {"a tile chosen", {}, [](auto& t) { t.click(game::tile(2)); }, "選択した写真 ヤマセミ。\n"},
    {"the tile chosen again", [](auto& t) { t.click(game::tile(2)); },
     [](auto& t) { t.click(game::tile(2)); }, ""},
    {"a piece placed", [](auto& t) { t.click(game::tile(2)); },
     [](auto& t) { t.click(game::boardCell(0)); }, "ヤマセミ。\n"},
    {"a tile chosen and placed by the keyboard on the cell with the focus",
     [](auto& t) {
         t.driver.activate();
         t.driver.mainWindow().control(game::boardCell(0))->setFocus(Qt::TabFocusReason);
     },
     [](auto& t) {
         t.pressKey(Qt::Key_3);
         t.pressKey(Qt::Key_Return);
     },
     "選択した写真 ヤマセミ。\nヤマセミ。\n"},
    {"a miss", {}, [](auto& t) { t.miss(); }, "お手つき回数 1。\n"},
    {"the tenth miss",
     [](auto& t) {
         for (int i = 0; i < 9; ++i) {
             t.miss();
         }
     },
     [](auto& t) { t.miss(); }, "お手つき回数 10。お手つきを１０回したのでやり直しです。\n"},
    {"the last piece placed", [](auto& t) { t.placeAllBut(15); }, [](auto& t) { t.place(15); },
     "選択した写真 フクロウ。\nフクロウ。正解です。時間は 0: 0: 0でした。\n"},
    {"the answer shown",
     {},
     [](auto& t) { t.click(game::AnswerButton); },
     "解答を表示しました。\n"},
    {"the answer hidden", [](auto& t) { t.click(game::AnswerButton); },
     [](auto& t) { t.click(game::AnswerButton); }, "解答を隠しました。\n"},
    {"the puzzle number stepped", {}, [](auto& t) { t.click(game::UpButton); }, "問題番号 2。\n"},
    {"the clock's tick", {}, [](auto& t) { t.driver.tick(); }, ""},
    // One cell changes: still the whole board is told, not the cell.
    {"the puzzle set again after a placement", [](auto& t) { t.place(0); },
     [](auto& t) { t.setPuzzle(); }, Puzzle1Board + "\n"},
    {"the puzzle set again as it stands", {}, [](auto& t) { t.setPuzzle(); }, Puzzle1Board + "\n"},
    {"the puzzle set again after a miss", [](auto& t) { t.miss(); }, [](auto& t) { t.setPuzzle(); },
     Puzzle1Board + "お手つき回数 0。\n"},
    {"the puzzle set again with the answer shown", [](auto& t) { t.click(game::AnswerButton); },
     [](auto& t) { t.setPuzzle(); }, Puzzle1Board + "\n"},
};

// "the tenth miss" runs as Inputs/OnPuzzle1.HearsWhatTheInputChangedInOneSentence/the_tenth_miss.
INSTANTIATE_TEST_SUITE_P(Inputs, OnPuzzle1, ::testing::ValuesIn(Inputs), support::ByName);

TEST_F(AScreenReaderIsTold, ItFromANotificationThatNeverShows) {
    setPuzzle();
    ASSERT_NE(told(), "");
    const QWidget* notification = driver.mainWindow().announcements().notification();
    ASSERT_NE(notification, nullptr);
    QAccessibleInterface* face =
        QAccessible::queryAccessibleInterface(const_cast<QWidget*>(notification));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Notification);
    EXPECT_EQ(toUtf8(face->text(QAccessible::Name)),
              Puzzle1Board + "お手つき回数 0。お手つきは１０回までです。");
    EXPECT_TRUE(driver.mainWindow().isVisible());
    EXPECT_TRUE(notification->isHidden()) << "hidden on purpose, so that no show shows it";

    place(0);
    EXPECT_EQ(told(), "選択した写真 ヤマセミ。\nヤマセミ。\n");
    EXPECT_EQ(toUtf8(face->text(QAccessible::Name)), "ヤマセミ。");
    EXPECT_FALSE(notification->isVisible());
}

// The report keys, pressed where the focus is: what each tells, and that it changes nothing.
class TheReportKeys : public AScreenReaderIsTold {
protected:
    TheReportKeys() { driver.activate(); }

    // Presses a key on a control with the focus, and checks that nothing else
    // changed: no write a player sees, no beep.
    std::string toldByKeyOn(game::ControlId id, Qt::Key key) {
        (void)told();
        driver.mainWindow().control(id)->setFocus(Qt::TabFocusReason);
        const game::WindowState before = driver.ui().state();
        const int beeps = driver.beeps();
        pressKey(key);
        EXPECT_TRUE(driver.ui().state() == before) << "the key changed what a player sees";
        EXPECT_EQ(driver.beeps(), beeps);
        return told();
    }
};

TEST_F(TheReportKeys, TellTheLinesOfTheFocusedCellAndWhereTheGameStands) {
    setPuzzle();
    place(1);
    EXPECT_EQ(toldByKeyOn(game::boardCell(2), KeyboardPlay::LinesKey),
              "1行3列。1行は 空き、タカ、空き、空き。まだ フクロウ、ヤマセミ、カワセミ。"
              "3列は 空き、空き、空き、カワセミ。まだ タカ、フクロウ、ヤマセミ。\n");
    driver.tick();
    EXPECT_EQ(toldByKeyOn(game::tile(3), KeyboardPlay::StandingKey),
              "選択した写真 タカ。お手つき回数 0。時間  0: 0: 1。空きは 12。\n");
    EXPECT_EQ(toldByKeyOn(game::UpButton, KeyboardPlay::StandingKey),
              "選択した写真 タカ。お手つき回数 0。時間  0: 0: 1。空きは 12。\n");
}

TEST_F(TheReportKeys, TellTheLinesOnlyOnTheBoard) {
    setPuzzle();
    for (const game::ControlId id :
         {game::ControlId(game::tile(0)), game::ControlId(game::SelectionBox),
          game::ControlId(game::SetButton)}) {
        EXPECT_EQ(toldByKeyOn(id, KeyboardPlay::LinesKey), "") << id;
    }
}

// While the answer covers the board the lines are the answer's, which a player
// sees then; once hidden, the lines tell the board again, and no answer bird.
TEST_F(TheReportKeys, TellTheShownAnswerAndNeverTheHiddenOne) {
    setPuzzle();
    click(game::AnswerButton);
    EXPECT_EQ(toldByKeyOn(game::answerCell(7), KeyboardPlay::LinesKey),
              "2行4列。2行は フクロウ、カワセミ、ヤマセミ、タカ。そろっています。"
              "4列は カワセミ、タカ、ヤマセミ、フクロウ。そろっています。\n");
    click(game::AnswerButton);
    EXPECT_EQ(toldByKeyOn(game::boardCell(7), KeyboardPlay::LinesKey),
              "2行4列。2行は 空き、空き、空き、タカ。まだ フクロウ、ヤマセミ、カワセミ。"
              "4列は 空き、タカ、ヤマセミ、空き。まだ フクロウ、カワセミ。\n");
}

} // namespace
} // namespace window::testing
