// How much text the text boxes take: a limit far above any number the game writes, however the
// text comes in.
#include "tests/support/game/test_names.h"
#include "tests/support/window/window_driver.h"
#include "tests/support/window/window_watch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace window::testing {
namespace {

// Every repaint of a line edit, the caret's blink included, lays out the whole
// of its text: the limit keeps an idle window idle whatever a player pastes.
constexpr qsizetype TextBoxLimit = 1024;

enum class Entry { Typed, Pasted };

struct LengthCase {
    game::TextBoxId box;
    Entry entry;
    qsizetype length;
    friend std::ostream& operator<<(std::ostream& out, const LengthCase& c) {
        return out << game::controlName(c.box) << (c.entry == Entry::Typed ? " typed " : " pasted ")
                   << c.length;
    }
};

class ATextBox : public ::testing::TestWithParam<LengthCase> {
protected:
    void enter(const QString& text) {
        const LengthCase& c = GetParam();
        if (c.entry == Entry::Typed) {
            driver.type(c.box, text);
            return;
        }
        driver.type(c.box, {});
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(driver.mainWindow().control(c.box), Qt::Key_V, Qt::ControlModifier);
    }

    WindowDriver driver;
};

TEST_P(ATextBox, KeepsAtMostTheTextBoxLimitOfWhatComesIn) {
    const QString text = longJapaneseText(GetParam().length);
    enter(text);
    const QString kept =
        qobject_cast<QLineEdit*>(driver.mainWindow().control(GetParam().box))->text();
    // Sizes first: a failure printing both texts whole would bury the report.
    ASSERT_EQ(kept.size(), std::min(text.size(), TextBoxLimit));
    EXPECT_TRUE(text.startsWith(kept)) << "the box kept something other than the text's start";
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ATextBox,
    ::testing::Values(LengthCase{game::PuzzleNumberBox, Entry::Typed, 350'000},
                      LengthCase{game::PuzzleNumberBox, Entry::Pasted, 350'000},
                      LengthCase{game::PuzzleNumberBox, Entry::Typed, TextBoxLimit},
                      LengthCase{game::PuzzleNumberBox, Entry::Pasted, TextBoxLimit + 1},
                      LengthCase{game::MissCountBox, Entry::Typed, 40'000},
                      LengthCase{game::MissCountBox, Entry::Pasted, 40'000},
                      LengthCase{game::TimeBox, Entry::Typed, 40'000},
                      LengthCase{game::TimeBox, Entry::Pasted, 40'000}),
    [](const ::testing::TestParamInfo<LengthCase>& info) {
        const LengthCase& c = info.param;
        return support::testName(game::controlName(c.box)) +
               (c.entry == Entry::Typed ? "_typed_" : "_pasted_") + std::to_string(c.length);
    });

TEST(AFullTextBox, TakesNoMoreTyping) {
    WindowDriver driver;
    driver.type(game::PuzzleNumberBox, QString(TextBoxLimit, QLatin1Char('7')));
    auto* text1 = qobject_cast<QLineEdit*>(driver.mainWindow().control(game::PuzzleNumberBox));
    text1->end(false);
    QTest::keyClicks(text1, QStringLiteral("12"));
    EXPECT_EQ(text1->text().size(), TextBoxLimit);
    EXPECT_FALSE(text1->text().contains(QLatin1Char('1')));
}

} // namespace
} // namespace window::testing
