// The caret of a text box holding the longest text it takes: on the screen, blink after blink,
// it is what the line edit itself draws.
#include "window_driver.h"
#include "window_watch.h"

#include <QAbstractEventDispatcher>
#include <QBackingStore>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

namespace window::testing {
namespace {

constexpr qsizetype SingleLineLimit = 32767;
// So long that the blink timer never fires by itself during a test: the test
// delivers each blink.
constexpr int SlowFlashTime = 600'000;

class TheCaretOfAFullTextBox : public ::testing::Test {
protected:
    void SetUp() override {
        QGuiApplication::styleHints()->setCursorFlashTime(SlowFlashTime);
        driver.activate();
        driver.type(game::PuzzleNumberBox, longJapaneseText(SingleLineLimit));
        box->end(false);
        ASSERT_EQ(box->text().size(), SingleLineLimit);
        ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }));
    }

    void TearDown() override { QGuiApplication::styleHints()->setCursorFlashTime(flashTime); }

    // The line edit's own blink timer: the one it restarts at every key.
    [[nodiscard]] std::pair<QObject*, int> blinkTimer() const {
        for (QObject* child : box->children()) {
            const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(child);
            for (const QAbstractEventDispatcher::TimerInfo& timer : timers) {
                if (timer.interval == SlowFlashTime / 2) {
                    return {child, timer.timerId};
                }
            }
        }
        return {nullptr, 0};
    }

    // One blink, as the timer delivers it, and the repaint it asks for.
    void blink() {
        const auto [control, timerId] = blinkTimer();
        ASSERT_NE(control, nullptr) << "the line edit has no blink timer to deliver";
        const int before = counter.paints;
        QTimerEvent event(timerId);
        QCoreApplication::sendEvent(control, &event);
        ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > before; }));
    }

    [[nodiscard]] QRect caretArea() const {
        return box->inputMethodQuery(Qt::ImCursorRectangle).toRect() & box->rect();
    }

    // The caret's area as the window shows it: in the window's backing store,
    // which the platform puts on the screen.
    [[nodiscard]] QImage onScreen() {
        QBackingStore* store = driver.mainWindow().backingStore();
        if (store == nullptr || store->paintDevice()->devType() != QInternal::Image) {
            ADD_FAILURE() << "the window is drawn into no image";
            return {};
        }
        const auto* window = static_cast<const QImage*>(store->paintDevice());
        const QRect area = caretArea().translated(box->mapTo(&driver.mainWindow(), QPoint()));
        const qreal scale = window->devicePixelRatio();
        return window->copy(QRect(area.topLeft() * scale, area.size() * scale))
            .convertToFormat(QImage::Format_RGB32);
    }

    // The caret's area as the line edit draws it in the blink's present state.
    [[nodiscard]] QImage drawn() const {
        return box->grab(caretArea()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    WindowDriver driver;
    QLineEdit* box = qobject_cast<QLineEdit*>(driver.mainWindow().control(game::PuzzleNumberBox));
    PaintCounter counter{box};
};

TEST_F(TheCaretOfAFullTextBox, ShowsWhatTheLineEditDrawsAtEveryBlink) {
    QImage previous = onScreen();
    ASSERT_EQ(previous, drawn());
    for (int i = 1; i <= 6; ++i) {
        blink();
        const QImage shown = onScreen();
        EXPECT_EQ(shown, drawn()) << "after blink " << i;
        EXPECT_NE(shown, previous) << "blink " << i << " changed nothing on the screen";
        previous = shown;
    }
}

// A key restarts the blink with the caret shown, whichever state it was in.
class AKeyOnAFullTextBox : public TheCaretOfAFullTextBox,
                           public ::testing::WithParamInterface<int> {};

TEST_P(AKeyOnAFullTextBox, RestartsTheBlinkWithTheCaretShown) {
    const QImage shown = onScreen(); // typing restarted the blink
    for (int i = 0; i < GetParam(); ++i) {
        blink();
    }
    const int before = counter.paints;
    driver.pressKey(Qt::Key_Shift);
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > before; }));
    EXPECT_EQ(onScreen(), shown) << "the key left the caret hidden";
    EXPECT_EQ(onScreen(), drawn());
    for (int i = 1; i <= 3; ++i) {
        blink();
        EXPECT_EQ(onScreen(), drawn()) << "after blink " << i << " since the key";
    }
}

// Two blinks leave the caret shown, three hidden; both states seen before the key.
INSTANTIATE_TEST_SUITE_P(BlinksBefore, AKeyOnAFullTextBox, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param % 2 == 0 ? "CaretShown" : "CaretHidden";
                         });

} // namespace
} // namespace window::testing
