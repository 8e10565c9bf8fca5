// What the report keys tell: the lines through a board cell and where the game stands, as tables of
// boards and cells.
#include "tests/support/game/test_names.h"
#include "window/game_window/report_sentences.h"
#include "window/look/conversions.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>

namespace window::testing {
namespace {

// These words have to match the expected sentences letter for letter. They are defined above the
// case tables because those are built from them at start-up, in the order of definition within the
// file.
const QString Hawk = QStringLiteral("タカ");
const QString Owl = QStringLiteral("フクロウ");
const QString Crested = QStringLiteral("ヤマセミ");
const QString Kingfisher = QStringLiteral("カワセミ");
const QString Empty = QStringLiteral("空き");

// Puzzle 1's answer, row by row.
const std::array<QString, game::CellCount> Puzzle1Answer{
    Crested,    Hawk,       Owl,        Kingfisher, //
    Owl,        Kingfisher, Crested,    Hawk,       //
    Kingfisher, Owl,        Hawk,       Crested,    //
    Hawk,       Crested,    Kingfisher, Owl};

// A board holding the given birds at their cells, the rest empty, with the
// answer hidden; `answerShown` shows puzzle 1's answer over it.
Scene sceneWith(std::initializer_list<std::pair<int, QString>> birds, bool answerShown = false) {
    Scene scene;
    // The fill comes before the birds, so cells not listed stay empty. If a cell is listed twice,
    // the later bird wins, and a cell off the board makes at() throw.
    scene.board.fill(Empty);
    for (const auto& [cell, bird] : birds) {
        scene.board.at(cell) = bird;
    }
    // This is also the order in which the expected sentences list the birds a line still lacks.
    scene.tiles = {Hawk, Owl, Crested, Kingfisher};
    scene.selection = Empty;
    scene.answerShown = answerShown;
    // While the answer is hidden, scene.answer stays as Scene makes it; a test that wants a hidden
    // answer present has to set it itself.
    if (answerShown) {
        scene.answer = Puzzle1Answer;
    }
    return scene;
}

// Puzzle 1 as set: three given birds.
Scene puzzle1() {
    // Cells are counted from 0, row by row: 7 is row 2, column 4; 11 is row 3, column 4; 14 is row
    // 4, column 3. Each bird agrees with Puzzle1Answer at that index.
    return sceneWith({{7, Hawk}, {11, Crested}, {14, Kingfisher}});
}

struct LinesCase {
    const char* name;
    Scene scene;
    int cell;
    std::string told;
    friend std::ostream& operator<<(std::ostream& out, const LinesCase& c) { return out << c.name; }
};

class TheLinesKey : public ::testing::TestWithParam<LinesCase> {};

TEST_P(TheLinesKey, TellsEachLineThroughTheCellWithTheBirdsItHoldsAndLacks) {
    // The whole sentence is compared as UTF-8, so its punctuation, its spaces and the order of the
    // lines count too.
    EXPECT_EQ(toUtf8(linesSentence(GetParam().scene, GetParam().cell)), GetParam().told);
}

// A cell's row is cell / 4 + 1 and its column cell % 4 + 1, so cell 9 is row 3, column 2. The row
// is told first, then the column, then a diagonal if the cell is on one: the falling one where row
// and column are equal, the rising one where they add up to 5. The rising one is read through
// cells 3, 6, 9 and 12. On a board of four by four no cell is on both.
const LinesCase LinesCases[] = {
    {"a cell on no diagonal", puzzle1(), 1,
     "1行2列。"
     "1行は 空き、空き、空き、空き。まだ タカ、フクロウ、ヤマセミ、カワセミ。"
     "2列は 空き、空き、空き、空き。まだ タカ、フクロウ、ヤマセミ、カワセミ。"},
    {"a cell on the diagonal from the top left", puzzle1(), 10,
     "3行3列。"
     "3行は 空き、空き、空き、ヤマセミ。まだ タカ、フクロウ、カワセミ。"
     "3列は 空き、空き、空き、カワセミ。まだ タカ、フクロウ、ヤマセミ。"
     "右下がりの斜めは 空き、空き、空き、空き。まだ タカ、フクロウ、ヤマセミ、カワセミ。"},
    {"a cell on the diagonal from the top right", puzzle1(), 6,
     "2行3列。"
     "2行は 空き、空き、空き、タカ。まだ フクロウ、ヤマセミ、カワセミ。"
     "3列は 空き、空き、空き、カワセミ。まだ タカ、フクロウ、ヤマセミ。"
     "左下がりの斜めは 空き、空き、空き、空き。まだ タカ、フクロウ、ヤマセミ、カワセミ。"},
    {"the rising diagonal read from the top right",
     sceneWith({{0, Crested}, {3, Kingfisher}, {12, Hawk}}), 9,
     "3行2列。"
     "3行は 空き、空き、空き、空き。まだ タカ、フクロウ、ヤマセミ、カワセミ。"
     "2列は 空き、空き、空き、空き。まだ タカ、フクロウ、ヤマセミ、カワセミ。"
     "左下がりの斜めは カワセミ、空き、空き、タカ。まだ フクロウ、ヤマセミ。"},
    {"a full line lacks nothing",
     sceneWith({{12, Hawk}, {13, Crested}, {14, Kingfisher}, {15, Owl}}), 13,
     "4行2列。"
     "4行は タカ、ヤマセミ、カワセミ、フクロウ。そろっています。"
     "2列は 空き、空き、空き、ヤマセミ。まだ タカ、フクロウ、カワセミ。"},
    {"the corner on the falling diagonal", sceneWith({{5, Kingfisher}, {15, Owl}}), 0,
     "1行1列。"
     "1行は 空き、空き、空き、空き。まだ タカ、フクロウ、ヤマセミ、カワセミ。"
     "1列は 空き、空き、空き、空き。まだ タカ、フクロウ、ヤマセミ、カワセミ。"
     "右下がりの斜めは 空き、カワセミ、空き、フクロウ。まだ タカ、ヤマセミ。"},
    {"the shown answer is what the lines hold", sceneWith({{7, Hawk}}, true), 7,
     "2行4列。"
     "2行は フクロウ、カワセミ、ヤマセミ、タカ。そろっています。"
     "4列は カワセミ、タカ、ヤマセミ、フクロウ。そろっています。"},
};

INSTANTIATE_TEST_SUITE_P(Cells, TheLinesKey, ::testing::ValuesIn(LinesCases), support::ByName);

// Whatever the hidden answer holds, the lines tell only the board.
TEST(TheLinesKeyWhileTheAnswerIsHidden, TellsNoBirdTheBoardDoesNotShow) {
    Scene scene = puzzle1();
    scene.answer = Puzzle1Answer; // as if read while hidden: it must not be told
    for (int cell = 0; cell < game::CellCount; ++cell) {
        const std::string told = toUtf8(linesSentence(scene, cell));
        // The sentence is compared with that of the same scene without an answer. Searching it for
        // bird names would prove nothing, since it rightly names the birds a line lacks.
        Scene withoutAnswer = scene;
        withoutAnswer.answer = {};
        EXPECT_EQ(told, toUtf8(linesSentence(withoutAnswer, cell))) << "cell " << cell;
    }
}

struct StandingCase {
    const char* name;
    Scene scene;
    std::string told;
    friend std::ostream& operator<<(std::ostream& out, const StandingCase& c) {
        return out << c.name;
    }
};

class TheStandingKey : public ::testing::TestWithParam<StandingCase> {};

TEST_P(TheStandingKey, TellsTheSelectionTheMissesTheTimeAndTheEmptyCells) {
    EXPECT_EQ(toUtf8(standingSentence(GetParam().scene)), GetParam().told);
}

// A game under way: the three given birds and one placed at cell 0 leave 16 - 4 = 12 cells empty,
// the number the mid-game case expects.
Scene playing() {
    Scene scene = puzzle1();
    scene.selection = Owl;
    scene.missCount = QStringLiteral("2");
    // The leading space belongs to the time text and is told unchanged, which is why the expected
    // sentences have two spaces before the 0.
    scene.time = QStringLiteral(" 0: 1: 5");
    scene.board.at(0) = Crested;
    return scene;
}

const StandingCase StandingCases[] = {
    {"at start-up the count box is empty",
     [] {
         // missCount is not set here, and the sentence tells the empty count as なし. The time of
         // minus ones is told just as it stands.
         Scene scene = sceneWith({}, true);
         scene.time = QStringLiteral("-1:-1:-1");
         return scene;
     }(),
     "選択した写真 空き。お手つき回数 なし。時間 -1:-1:-1。解答を表示しています。"},
    {"mid-game", playing(), "選択した写真 フクロウ。お手つき回数 2。時間  0: 1: 5。空きは 12。"},
    {"a full board",
     [] {
         Scene scene = playing();
         // With no cell empty and the answer hidden, the count is still told, as 0, and not left
         // out.
         scene.board = Puzzle1Answer;
         return scene;
     }(),
     "選択した写真 フクロウ。お手つき回数 2。時間  0: 1: 5。空きは 0。"},
    {"the answer shown covers the empty cells",
     [] {
         Scene scene = playing();
         // The board under the answer still has its 12 empty cells, but the sentence says that the
         // answer is shown in place of their number.
         scene.answerShown = true;
         scene.answer = Puzzle1Answer;
         return scene;
     }(),
     "選択した写真 フクロウ。お手つき回数 2。時間  0: 1: 5。解答を表示しています。"},
};

INSTANTIATE_TEST_SUITE_P(Games, TheStandingKey, ::testing::ValuesIn(StandingCases),
                         support::ByName);

} // namespace
} // namespace window::testing
