// What a screen reader finds in the window, read through Qt's accessibility interface as the game
// is played.
#include "window_driver.h"

#include <QAccessible>

#include <gtest/gtest.h>

namespace window::testing {
namespace {

using game::ControlId;

class AScreenReader : public ::testing::Test {
protected:
    std::string read(ControlId id, QAccessible::Text what) {
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(driver.form1().control(id));
        if (face == nullptr) {
            return "(no accessible interface)";
        }
        return window::toUtf8(face->text(what));
    }
    std::string nameOf(ControlId id) { return read(id, QAccessible::Name); }
    std::string descriptionOf(ControlId id) { return read(id, QAccessible::Description); }
    QAccessible::Role roleOf(ControlId id) {
        return QAccessible::queryAccessibleInterface(driver.form1().control(id))->role();
    }

    WindowDriver driver;
};

struct Named {
    ControlId id;
    const char* name;
    friend std::ostream& operator<<(std::ostream& out, const Named& n) {
        return out << game::controlName(n.id);
    }
};

TEST_F(AScreenReader, FindsEveryControlNamedInJapanese) {
    const Named controls[] = {
        {game::Picture1(0), "盤面 1行1列"},
        {game::Picture1(6), "盤面 2行3列"},
        {game::Picture1(15), "盤面 4行4列"},
        {game::Picture3(9), "解答 3行2列"},
        {game::Picture2(0), "タカの写真"},
        {game::Picture2(1), "フクロウの写真"},
        {game::Picture2(2), "ヤマセミの写真"},
        {game::Picture2(3), "カワセミの写真"},
        {game::Picture2(9), "選択した写真"},
        {game::Picture4, "飾りの絵"},
        {game::Text1, "問題番号"},
        {game::Text2, "お手つき回数"},
        {game::Text3, "時間"},
        {game::Command1, "問題セット"},
        {game::Command2, "解答を見る"},
        {game::Command3, "問題番号を一つ上げる"},
        {game::Command4, "問題番号を一つ下げる"},
    };
    for (const Named& control : controls) {
        EXPECT_EQ(nameOf(control.id), control.name) << control;
    }
    for (const game::ControlLayout& row : game::Layout()) {
        if (driver.form1().control(row.id) != nullptr) {
            EXPECT_FALSE(nameOf(row.id).empty() && !row.text.empty()) << game::controlName(row.id);
        }
    }
    EXPECT_EQ(roleOf(game::Picture1(0)), QAccessible::Graphic);
    EXPECT_EQ(roleOf(game::Command1), QAccessible::Button);
    EXPECT_EQ(roleOf({game::Control::Label2}), QAccessible::StaticText);
}

TEST_F(AScreenReader, HearsWhichPieceEachPictureBoxShowsAsTheGameIsPlayed) {
    EXPECT_EQ(descriptionOf(game::Picture2(1)), "フクロウ");
    EXPECT_EQ(descriptionOf(game::Picture2(9)), "空き");
    EXPECT_EQ(descriptionOf(game::Picture1(7)), "空き");

    driver.click(game::Command1); // puzzle 1: cell 7 holds the first tile's bird
    EXPECT_EQ(descriptionOf(game::Picture1(7)), "タカ");
    EXPECT_EQ(descriptionOf(game::Picture1(0)), "空き");
    EXPECT_EQ(descriptionOf(game::Picture3(0)), "ヤマセミ");

    driver.click(game::Picture2(2));
    EXPECT_EQ(descriptionOf(game::Picture2(9)), "ヤマセミ");
    driver.click(game::Picture1(0));
    EXPECT_EQ(descriptionOf(game::Picture1(0)), "ヤマセミ");
}

TEST_F(AScreenReader, HearsTheMessageLineChange) {
    EXPECT_EQ(nameOf(game::Label3), "");
    driver.click(game::Command1);
    EXPECT_EQ(nameOf(game::Label3), "お手つきは１０回までです。");
}

} // namespace
} // namespace window::testing
