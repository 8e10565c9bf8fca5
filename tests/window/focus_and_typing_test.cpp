// The keyboard side of the window: the focus order and typing into the text boxes.
#include "window_driver.h"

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
    std::vector<ControlId> order{game::Picture1(0), game::Command1,    game::Picture2(0),
                                 game::Picture2(1), game::Picture2(2), game::Picture2(3),
                                 game::Picture3(0), game::Command2,    game::Command3,
                                 game::Command4,    game::Text1,       game::Text2,
                                 game::Text3,       game::Picture4};
    for (int i = 1; i < 16; ++i) {
        order.push_back(game::Picture1(i));
        order.push_back(game::Picture3(i));
    }
    order.push_back(game::Picture2(9));
    order.push_back(game::Picture5);
    return order;
}

std::string nameOf(const Form1& form1, const QWidget* widget) {
    for (const game::ControlLayout& row : game::Layout()) {
        if (form1.control(row.id) == widget) {
            return game::controlName(row.id);
        }
    }
    return widget == nullptr ? "nothing" : widget->metaObject()->className();
}

class TheKeyboard : public ::testing::Test {
protected:
    void SetUp() override {
        driver.form1().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&driver.form1()));
    }

    // Where the focus goes, starting from where it is, for one round of Tab presses.
    std::vector<std::string> tabRound(std::size_t presses) {
        std::vector<std::string> visited{nameOf(driver.form1(), QApplication::focusWidget())};
        for (std::size_t i = 1; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.push_back(nameOf(driver.form1(), QApplication::focusWidget()));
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
    driver.click(game::Command2); // hides the answer cells
    driver.form1().control(game::Picture1(0))->setFocus();
    const auto visited = tabRound(40);
    for (const std::string& name : visited) {
        EXPECT_EQ(name.find("Picture3"), std::string::npos) << name;
    }
}

TEST_F(TheKeyboard, TypesIntoTheMissCountAndTimeBoxesWithoutEffectUntilTheGameWritesThem) {
    driver.type(game::Text2, QStringLiteral("あ"));
    driver.type(game::Text3, QStringLiteral("12:00"));
    EXPECT_EQ(driver.ui().text(game::Text2), "あ");
    EXPECT_EQ(driver.ui().beeps(), 0);
    driver.click(game::Command1);
    EXPECT_EQ(driver.ui().text(game::Text2), "0");
    EXPECT_EQ(driver.ui().text(game::Text3), " 0: 0: 0");
}

} // namespace
} // namespace window::testing
