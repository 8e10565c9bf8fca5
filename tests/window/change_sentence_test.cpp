// The sentence of an input's changes, built from the scenes before and after it: a table of pairs.
#include "tests/support/game/test_names.h"
#include "window/game_window/change_sentence.h"
#include "window/look/conversions.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace window::testing {
namespace {

// Puzzle 1 as set: its three given pieces, the count at zero and the reminder.
Scene puzzle1() {
    // The board has 16 cells, counted from zero along the rows of four. Cell i is told as row i /
    // 4 + 1 and column i % 4 + 1: cell 7 is row 2, column 4, and cell 14 is row 4, column 3.
    Scene scene;
    scene.board.fill(QStringLiteral("空き"));
    scene.board.at(7) = QStringLiteral("タカ");
    scene.board.at(11) = QStringLiteral("ヤマセミ");
    scene.board.at(14) = QStringLiteral("カワセミ");
    scene.selection = QStringLiteral("空き");
    scene.puzzleNumber = QStringLiteral("1");
    scene.missCount = QStringLiteral("0");
    scene.messageLine = QStringLiteral("お手つきは１０回までです。");
    return scene;
}

// The pieces are told in the order of the cells and the empty cells are left out. It has to match
// puzzle1() and be defined above the table, whose rows copy it during start-up.
const std::string Puzzle1Board = "盤面 2行4列 タカ、盤面 3行4列 ヤマセミ、盤面 4行3列 カワセミ。";

// The rows of the table fill these fields by position, so their order matters.
struct Pair {
    const char* name;
    // How the scene after differs from the one before; both start from `start`.
    std::function<void(Scene&)> before;
    // This edit is made on a copy of the scene that before has already changed, so it need only
    // state the difference.
    std::function<void(Scene&)> after;
    // True where the input set a puzzle: the whole board is then told, even if no cell changed.
    bool puzzleSet = false;
    std::string told;
    friend std::ostream& operator<<(std::ostream& out, const Pair& p) { return out << p.name; }
};

class TheChangeSentence : public ::testing::TestWithParam<Pair> {};

TEST_P(TheChangeSentence, TellsWhatChangedInOneSentence) {
    Scene before = puzzle1();
    // Calling an empty std::function throws, so a row without an edit is skipped here.
    if (GetParam().before) {
        GetParam().before(before);
    }
    Scene after = before;
    if (GetParam().after) {
        GetParam().after(after);
    }
    EXPECT_EQ(toUtf8(changeSentence(before, after, GetParam().puzzleSet)), GetParam().told);
}

const auto Nothing = std::function<void(Scene&)>{};

// Where a puzzle is set, the count is told only if it changed: from 3 to 0 it follows the board,
// while a count that stays at 0 goes unmentioned.
const Pair Pairs[] = {
    {"nothing changed", Nothing, Nothing, false, ""},
    {"a piece placed", Nothing, [](Scene& s) { s.board.at(0) = QStringLiteral("ヤマセミ"); }, false,
     "ヤマセミ。"},
    {"a tile chosen", Nothing, [](Scene& s) { s.selection = QStringLiteral("フクロウ"); }, false,
     "選択した写真 フクロウ。"},
    {"the board before the selection", Nothing,
     [](Scene& s) {
         // The selection is changed first but told last: the order of the sentence is fixed and
         // does not follow the order of the edits.
         s.selection = QStringLiteral("フクロウ");
         s.board.at(15) = QStringLiteral("フクロウ");
     },
     false, "フクロウ。選択した写真 フクロウ。"},
    {"a miss", Nothing, [](Scene& s) { s.missCount = QStringLiteral("1"); }, false,
     "お手つき回数 1。"},
    {"the tenth miss", [](Scene& s) { s.missCount = QStringLiteral("9"); },
     [](Scene& s) {
         // The count comes before the message, which brings its own full stop and gets no second
         // one.
         s.missCount = QStringLiteral("10");
         s.messageLine = QStringLiteral("お手つきを１０回したのでやり直しです。");
     },
     false, "お手つき回数 10。お手つきを１０回したのでやり直しです。"},
    {"a message that ends a sentence keeps one full stop", Nothing,
     [](Scene& s) {
         s.board.at(0) = QStringLiteral("ヤマセミ");
         s.messageLine = QStringLiteral("正解です。時間は 0: 1: 5でした。");
     },
     false, "ヤマセミ。正解です。時間は 0: 1: 5でした。"},
    {"the puzzle number stepped", Nothing, [](Scene& s) { s.puzzleNumber = QStringLiteral("2"); },
     false, "問題番号 2。"},
    {"the answer shown", Nothing, [](Scene& s) { s.answerShown = true; }, false,
     "解答を表示しました。"},
    {"the answer hidden", [](Scene& s) { s.answerShown = true; },
     [](Scene& s) { s.answerShown = false; }, false, "解答を隠しました。"},
    {"a puzzle set as it stands is told as its board", Nothing, Nothing, true, Puzzle1Board},
    {"a puzzle set tells its board, not the cells that changed",
     [](Scene& s) { s.board.at(0) = QStringLiteral("ヤマセミ"); },
     [](Scene& s) { s.board.at(0) = QStringLiteral("空き"); }, true, Puzzle1Board},
    {"a puzzle set tells the count it resets", [](Scene& s) { s.missCount = QStringLiteral("3"); },
     [](Scene& s) { s.missCount = QStringLiteral("0"); }, true, Puzzle1Board + "お手つき回数 0。"},
    {"a puzzle set hides the answer without a word of it", [](Scene& s) { s.answerShown = true; },
     [](Scene& s) { s.answerShown = false; }, true, Puzzle1Board},
    {"a puzzle set on an empty board", [](Scene& s) { s.board.fill(QStringLiteral("空き")); },
     Nothing, true, "盤面 空き。"},
    {"a message line emptied is not told", Nothing, [](Scene& s) { s.messageLine.clear(); }, false,
     ""},
};

// Each row runs as a test of its own, so one wrong sentence does not hide the others.
INSTANTIATE_TEST_SUITE_P(Pairs, TheChangeSentence, ::testing::ValuesIn(Pairs), support::ByName);

} // namespace
} // namespace window::testing
