// What a screen reader finds in the window, read through Qt's accessibility interface as the game
// is played.
#include "tests/support/window/window_driver.h"

#include <QAccessible>

#include <gtest/gtest.h>

namespace window::testing {
namespace {

using game::ControlId;

// GoogleTest builds a new fixture for each test, so each one plays in a window of its own and no
// click carries over to the next.
class AScreenReader : public ::testing::Test {
protected:
    // A control without an interface reads as a text that matches no expected name or description,
    // so the comparison fails with a message instead of crashing on a null pointer.
    std::string read(ControlId id, QAccessible::Text what) {
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(driver.mainWindow().control(id));
        if (face == nullptr) {
            return "(no accessible interface)";
        }
        return window::toUtf8(face->text(what));
    }
    std::string nameOf(ControlId id) { return read(id, QAccessible::Name); }
    std::string descriptionOf(ControlId id) { return read(id, QAccessible::Description); }
    QAccessible::Role roleOf(ControlId id) {
        return QAccessible::queryAccessibleInterface(driver.mainWindow().control(id))->role();
    }

    WindowDriver driver;
};

struct Named {
    ControlId id;
    const char* name;
    // GoogleTest prints the control by its name through this when a check on it fails.
    friend std::ostream& operator<<(std::ostream& out, const Named& n) {
        return out << game::controlName(n.id);
    }
};

// Cells are numbered from 0 along the rows, but their names count rows and columns from 1: cell 6
// is row 6 / 4 = 1, column 6 % 4 = 2, hence 2行3列.
TEST_F(AScreenReader, FindsEveryControlNamedInJapanese) {
    const Named controls[] = {
        {game::boardCell(0), "盤面 1行1列"},
        {game::boardCell(6), "盤面 2行3列"},
        {game::boardCell(15), "盤面 4行4列"},
        {game::answerCell(9), "解答 3行2列"},
        {game::tile(0), "タカの写真"},
        {game::tile(1), "フクロウの写真"},
        {game::tile(2), "ヤマセミの写真"},
        {game::tile(3), "カワセミの写真"},
        {game::SelectionBox, "選択した写真"},
        {game::Decoration, "飾りの絵"},
        {game::PuzzleNumberBox, "問題番号"},
        {game::MissCountBox, "お手つき回数"},
        {game::TimeBox, "時間"},
        {game::SetButton, "問題セット"},
        {game::AnswerButton, "解答を見る"},
        {game::UpButton, "問題番号を一つ上げる"},
        {game::DownButton, "問題番号を一つ下げる"},
    };
    for (const Named& control : controls) {
        EXPECT_EQ(nameOf(control.id), control.name) << control;
    }
    for (const game::ControlLayout& row : game::layout()) {
        if (driver.mainWindow().control(row.id) != nullptr) {
            // Fails just where the layout gives a control some text and the screen reader finds no
            // name. A control whose layout text is empty may go unnamed.
            EXPECT_FALSE(nameOf(row.id).empty() && !row.text.empty()) << game::controlName(row.id);
        }
    }
    EXPECT_EQ(roleOf(game::boardCell(0)), QAccessible::Graphic);
    EXPECT_EQ(roleOf(game::SetButton), QAccessible::Button);
    EXPECT_EQ(roleOf(game::TileRowCaption), QAccessible::StaticText);
}

TEST_F(AScreenReader, HearsWhichPieceEachPictureBoxShowsAsTheGameIsPlayed) {
    EXPECT_EQ(descriptionOf(game::tile(1)), "フクロウ");
    EXPECT_EQ(descriptionOf(game::SelectionBox), "空き");
    EXPECT_EQ(descriptionOf(game::boardCell(7)), "空き");

    driver.click(game::SetButton); // puzzle 1: cell 7 holds the first tile's bird
    EXPECT_EQ(descriptionOf(game::boardCell(7)), "タカ");
    EXPECT_EQ(descriptionOf(game::boardCell(0)), "空き");
    // An empty description, unlike 空き, which would already tell that the cell holds no piece.
    EXPECT_EQ(descriptionOf(game::answerCell(0)), "") << "the answer is hidden";

    // The tile must be chosen first: the click on the empty cell then places the piece that the
    // selection box holds.
    driver.click(game::tile(2));
    EXPECT_EQ(descriptionOf(game::SelectionBox), "ヤマセミ");
    driver.click(game::boardCell(0));
    EXPECT_EQ(descriptionOf(game::boardCell(0)), "ヤマセミ");
}

TEST_F(AScreenReader, HearsTheMessageLineChange) {
    EXPECT_EQ(nameOf(game::MessageLine), "");
    driver.click(game::SetButton);
    EXPECT_EQ(nameOf(game::MessageLine), "お手つきは１０回までです。");
}

} // namespace
} // namespace window::testing
