// The keyboard side of the window: the focus order and typing into the text boxes.
#include "tests/support/window/window_driver.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace window::testing {
namespace {

using game::ControlId;

// The order the Tab key follows, as the window is designed.
std::vector<ControlId> designedFocusOrder() {
    std::vector<ControlId> order{game::boardCell(0),  game::SetButton,       game::tile(0),
                                 game::tile(1),       game::tile(2),         game::tile(3),
                                 game::answerCell(0), game::AnswerButton,    game::UpButton,
                                 game::DownButton,    game::PuzzleNumberBox, game::MissCountBox,
                                 game::TimeBox,       game::Decoration};
    for (int i = 1; i < 16; ++i) {
        order.push_back(game::boardCell(i));
        order.push_back(game::answerCell(i));
    }
    order.push_back(game::tile(9));
    order.push_back(game::EmptyPicture);
    return order;
}

std::string nameOf(const MainWindow& mainWindow, const QWidget* widget) {
    for (const game::ControlLayout& row : game::layout()) {
        if (mainWindow.control(row.id) == widget) {
            return game::controlName(row.id);
        }
    }
    return widget == nullptr ? "nothing" : widget->metaObject()->className();
}

class TheKeyboard : public ::testing::Test {
protected:
    void SetUp() override {
        driver.mainWindow().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&driver.mainWindow()));
    }

    // Where the focus goes, starting from where it is, for one round of Tab presses.
    std::vector<std::string> tabRound(std::size_t presses) {
        std::vector<std::string> visited{nameOf(driver.mainWindow(), QApplication::focusWidget())};
        for (std::size_t i = 1; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.push_back(nameOf(driver.mainWindow(), QApplication::focusWidget()));
        }
        return visited;
    }

    WindowDriver driver;
};

TEST_F(TheKeyboard, StartsOnTheFirstBoardCellAndTabsInTheDesignedOrder) {
    const auto order = designedFocusOrder();
    std::vector<std::string> expected;
    for (const ControlId id : order) {
        expected.push_back(game::controlName(id));
    }
    expected.push_back(expected.front()); // and round again
    EXPECT_EQ(tabRound(expected.size()), expected);
}

TEST_F(TheKeyboard, PassesOverHiddenAnswerCells) {
    driver.click(game::AnswerButton); // hides the answer cells
    driver.mainWindow().control(game::boardCell(0))->setFocus();
    const auto visited = tabRound(40);
    for (const std::string& name : visited) {
        EXPECT_EQ(name.find("answer cell"), std::string::npos) << name;
    }
}

TEST_F(TheKeyboard, TypesIntoTheMissCountAndTimeBoxesWithoutEffectUntilTheGameWritesThem) {
    driver.type(game::MissCountBox, QStringLiteral("あ"));
    driver.type(game::TimeBox, QStringLiteral("12:00"));
    EXPECT_EQ(driver.ui().text(game::MissCountBox), "あ");
    EXPECT_EQ(driver.beeps(), 0);
    driver.click(game::SetButton);
    EXPECT_EQ(driver.ui().text(game::MissCountBox), "0");
    EXPECT_EQ(driver.ui().text(game::TimeBox), " 0: 0: 0");
}

} // namespace
} // namespace window::testing
