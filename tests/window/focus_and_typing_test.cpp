// The keyboard side of the window: the focus order and typing into the text boxes.
#include "tests/support/game/test_names.h"
#include "tests/support/window/window_driver.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace window::testing {
namespace {

using game::ControlId;

// Goes through the layout's rows and compares widget pointers, so a control comes back under its
// layout name. A widget that is no control gives its class name and null gives "nothing", so a
// failed comparison still tells where the focus went.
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
    // Qt reports no focus widget until a window of the application is active, and tabRound sends
    // its keys to that widget, so each test waits here for the activation first.
    void SetUp() override {
        driver.mainWindow().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&driver.mainWindow()));
    }

    // Where the focus goes, starting from where it is, for one round of Tab presses.
    std::vector<std::string> tabRound(std::size_t presses) {
        // The starting place is the first entry, so the result holds as many names as asked for
        // with one Tab press fewer: tabRound(3) presses Tab twice.
        std::vector<std::string> visited{nameOf(driver.mainWindow(), QApplication::focusWidget())};
        for (std::size_t i = 1; i < presses; ++i) {
            // The focus widget is looked up again for each press, because the press before has
            // moved it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.push_back(nameOf(driver.mainWindow(), QApplication::focusWidget()));
        }
        return visited;
    }

    WindowDriver driver;
};

TEST_F(TheKeyboard, StartsOnTheFirstBoardCellAndTabsThroughTheLayoutsOrderRoundAgain) {
    const auto& order = game::focusOrder();
    ASSERT_EQ(order.front(), game::boardCell(0));
    std::vector<std::string> expected;
    for (const ControlId id : order) {
        expected.push_back(game::controlName(id));
    }
    // The first name is expected again at the end, so the last Tab has to wrap round: for an order
    // of n controls this makes n + 1 names and n presses.
    expected.push_back(expected.front());
    EXPECT_EQ(tabRound(expected.size()), expected);
}

// Whatever the order, no control that takes the keyboard is left out of it, and none
// comes twice.
TEST_F(TheKeyboard, ReachesEveryPictureBoxTextBoxAndButtonOnceARound) {
    // The expected names come from the widgets' own focus policies, not from the focus order, so a
    // control missing from that order shows up as a difference.
    std::vector<std::string> takeTheKeyboard;
    for (const game::ControlLayout& row : game::layout()) {
        const QWidget* widget = driver.mainWindow().control(row.id);
        if (widget != nullptr && (widget->focusPolicy() & Qt::TabFocus) != 0) {
            takeTheKeyboard.push_back(game::controlName(row.id));
        }
    }
    auto visited = tabRound(takeTheKeyboard.size());
    // Sorting leaves the order out of the comparison but keeps duplicates. As both lists have the
    // same length, a control visited twice leaves another one out and the test fails.
    std::sort(visited.begin(), visited.end());
    std::sort(takeTheKeyboard.begin(), takeTheKeyboard.end());
    EXPECT_EQ(visited, takeTheKeyboard);
}

TEST_F(TheKeyboard, PassesOverHiddenAnswerCells) {
    driver.click(game::AnswerButton); // hides the answer cells
    // The round starts from a known board cell, wherever the click left the focus.
    driver.mainWindow().control(game::boardCell(0))->setFocus();
    const auto visited = tabRound(40);
    for (const std::string& name : visited) {
        EXPECT_EQ(name.find("answer cell"), std::string::npos) << name;
    }
}

TEST_F(TheKeyboard, TypesIntoTheMissCountAndTimeBoxesWithoutEffectUntilTheGameWritesThem) {
    // Neither text is a value the game writes there, so the "0" and " 0: 0: 0" read after the
    // click on the set button can only come from the game.
    driver.type(game::MissCountBox, QStringLiteral("あ"));
    driver.type(game::TimeBox, QStringLiteral("12:00"));
    EXPECT_EQ(driver.ui().text(game::MissCountBox), "あ");
    EXPECT_EQ(driver.beeps(), 0);
    driver.click(game::SetButton);
    EXPECT_EQ(driver.ui().text(game::MissCountBox), "0");
    EXPECT_EQ(driver.ui().text(game::TimeBox), " 0: 0: 0");
}

// What the player does in a text box goes into the game's state as it happens, so
// that what the game reads is what the box shows.
struct Editing {
    const char* name;
    // Gets the driver as well as the box, because some edits go through the driver and others
    // straight to the widget.
    std::function<void(WindowDriver&, QLineEdit&)> edit;

    friend void PrintTo(const Editing& editing, std::ostream* out) { *out << editing.name; }
};

// The fixture is built anew for each edit, but the one window serves all three boxes in turn.
class TheGameReadsATextBox : public ::testing::TestWithParam<Editing> {
protected:
    WindowDriver driver;
};

TEST_P(TheGameReadsATextBox, AsItShowsWhatThePlayerDid) {
    driver.activate();
    for (const game::TextBoxId box : {game::PuzzleNumberBox, game::MissCountBox, game::TimeBox}) {
        QLineEdit& edit = *driver.view().textBox(box);
        // With the Tab reason a QLineEdit selects all its text as it takes the focus, so the edits
        // that type or insert replace what the box held.
        edit.setFocus(Qt::TabFocusReason);
        GetParam().edit(driver, edit);
        // The expected text is read from the widget and not written out, so the check holds
        // whatever the box's length limit made of the edit.
        EXPECT_EQ(driver.ui().text(box), toUtf8(edit.text())) << box;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TheGameReadsATextBox,
    ::testing::Values(Editing{"typed_key_by_key",
                              [](WindowDriver&, QLineEdit& edit) {
                                  QTest::keyClicks(&edit, QStringLiteral("37"));
                              }},
                      Editing{"committed_by_an_input_method",
                              [](WindowDriver& driver, QLineEdit& edit) {
                                  // The driver types by control id while the edit is given only
                                  // the widget, so the row is found by comparing pointers.
                                  for (const game::ControlLayout& row : game::layout()) {
                                      if (driver.mainWindow().control(row.id) == &edit) {
                                          driver.type(game::TextBoxId{row.id},
                                                      QStringLiteral("三"));
                                      }
                                  }
                              }},
                      Editing{"erased_with_backspace",
                              [](WindowDriver&, QLineEdit& edit) {
                                  // End drops the selection made on focusing; without it Backspace
                                  // would erase the whole text and not just the last character.
                                  QTest::keyClick(&edit, Qt::Key_End);
                                  QTest::keyClick(&edit, Qt::Key_Backspace);
                              }},
                      Editing{"typed_undone_and_done_again",
                              [](WindowDriver&, QLineEdit& edit) {
                                  // Typing over the selected text, undoing it and redoing it
                                  // changes the box three times, and the last two changes come
                                  // without any character being typed.
                                  QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
                                  QTest::keyClicks(&edit, QStringLiteral("9"));
                                  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
                                  QTest::keyClick(&edit, Qt::Key_Z,
                                                  Qt::ControlModifier | Qt::ShiftModifier);
                              }},
                      Editing{"written_past_its_length_and_cut",
                              [](WindowDriver&, QLineEdit& edit) {
                                  // Offers twice what the box may hold: with a limit of 3, six
                                  // characters are inserted over the selection and three stay. The
                                  // game must read the cut text.
                                  edit.insert(QString(2 * edit.maxLength(), QLatin1Char('8')));
                              }}),
    support::ByName);

} // namespace
} // namespace window::testing
