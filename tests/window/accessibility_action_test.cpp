// Playing through Qt's accessibility interface as a screen reader does: the press action of the
// picture boxes, what the tree tells of the answer, and the events announced as the game runs.
#include "tests/support/window/window_driver.h"
#include "window/game_window/keyboard_play.h"
#include "window/platform/session_bus.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace window::testing {
namespace {

using game::ControlId;

const QString Birds[] = {QStringLiteral("タカ"), QStringLiteral("フクロウ"),
                         QStringLiteral("ヤマセミ"), QStringLiteral("カワセミ")};

bool namesABird(const QString& text) {
    return std::any_of(std::begin(Birds), std::end(Birds),
                       [&](const QString& bird) { return text.contains(bird); });
}

class AnAssistiveTechnology : public ::testing::Test {
protected:
    QAccessibleInterface* interfaceOf(ControlId id) {
        return QAccessible::queryAccessibleInterface(driver.mainWindow().control(id));
    }

    // Presses a control through its press action; false when it has none.
    bool press(ControlId id) {
        QAccessibleInterface* face = interfaceOf(id);
        QAccessibleActionInterface* actions = face != nullptr ? face->actionInterface() : nullptr;
        if (actions == nullptr ||
            !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
            return false;
        }
        actions->doAction(QAccessibleActionInterface::pressAction());
        // A push button's press action animates the click: it clicks a moment later.
        if (const auto* button = qobject_cast<QAbstractButton*>(face->object())) {
            return QTest::qWaitFor([button] { return !button->isDown(); });
        }
        return true;
    }

    // Every interface on the tree under the window's, depth first.
    std::vector<QAccessibleInterface*> tree() {
        std::vector<QAccessibleInterface*> found;
        const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* face) {
            found.push_back(face);
            for (int i = 0; i < face->childCount(); ++i) {
                if (QAccessibleInterface* child = face->child(i)) {
                    walk(child);
                }
            }
        };
        walk(QAccessible::queryAccessibleInterface(&driver.mainWindow()));
        return found;
    }

    // The answer cells on the tree whose texts name a bird, by index.
    std::vector<int> answerCellsNamingABird() {
        std::vector<int> cells;
        for (QAccessibleInterface* face : tree()) {
            for (int i = 0; i < game::CellCount; ++i) {
                if (face->object() != driver.mainWindow().control(game::answerCell(i))) {
                    continue;
                }
                const QAccessible::Text kinds[] = {QAccessible::Name, QAccessible::Description,
                                                   QAccessible::Value, QAccessible::Help};
                if (std::any_of(std::begin(kinds), std::end(kinds),
                                [&](auto kind) { return namesABird(face->text(kind)); })) {
                    cells.push_back(i);
                }
            }
        }
        return cells;
    }

    game::Operations& ui() { return driver.ui(); }

    WindowDriver driver;
};

TEST_F(AnAssistiveTechnology, PlaysAMoveWithThePressActionsAlone) {
    ASSERT_TRUE(press(game::SetButton));
    ASSERT_EQ(ui().caption(game::MessageLine), "お手つきは１０回までです。");
    // Puzzle 1 holds the third tile's bird in cell 0.
    ASSERT_TRUE(press(game::tile(2)));
    EXPECT_EQ(driver.mainWindow().state().selectedTile, 2);
    EXPECT_EQ(ui().picture(game::SelectionBox), ui().picture(game::tile(2)));
    ASSERT_TRUE(press(game::boardCell(0)));
    EXPECT_EQ(ui().picture(game::boardCell(0)), ui().picture(game::tile(2)));
    EXPECT_EQ(toUtf8(interfaceOf(game::boardCell(0))->text(QAccessible::Description)), "ヤマセミ");
    EXPECT_EQ(driver.beeps(), 0);

    ASSERT_TRUE(press(game::boardCell(0))); // filled now: a miss, as a click there is
    EXPECT_EQ(ui().text(game::MissCountBox), "1");
    EXPECT_EQ(driver.beeps(), 1);
}

TEST_F(AnAssistiveTechnology, FindsThePressActionWhereAClickDoesSomethingAndNowhereElse) {
    std::vector<ControlId> pressable{game::SelectionBox};
    for (int i = 0; i < game::TileCount; ++i) {
        pressable.push_back(game::tile(i));
    }
    for (int i = 0; i < game::CellCount; ++i) {
        pressable.push_back(game::boardCell(i));
    }
    for (const ControlId id : pressable) {
        EXPECT_TRUE(interfaceOf(id)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()))
            << game::controlName(id);
    }
    for (const ControlId id : {ControlId(game::answerCell(0)), ControlId(game::Decoration),
                               ControlId(game::EmptyPicture)}) {
        EXPECT_FALSE(interfaceOf(id)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()))
            << game::controlName(id);
    }
}

TEST_F(AnAssistiveTechnology, CannotPlaceOnACellWhileTheAnswerCoversIt) {
    press(game::SetButton);
    press(game::AnswerButton);
    ASSERT_TRUE(ui().visible(game::answerCell(0)));
    press(game::tile(2));
    ASSERT_TRUE(press(game::boardCell(0)));
    EXPECT_EQ(ui().backColor(game::boardCell(0)), game::EmptyGrey);
    EXPECT_EQ(ui().text(game::MissCountBox), "0");
    EXPECT_EQ(driver.beeps(), 0);
}

TEST_F(AnAssistiveTechnology, ReadsTheAnswerOnlyWhileItIsShown) {
    press(game::SetButton); // loads the answer into the hidden answer cells
    ASSERT_FALSE(ui().visible(game::answerCell(0)));
    ASSERT_TRUE(ui().picture(game::answerCell(0)));
    EXPECT_EQ(answerCellsNamingABird(), std::vector<int>{});

    press(game::AnswerButton);
    std::vector<int> all(game::CellCount);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(answerCellsNamingABird(), all);
    EXPECT_EQ(toUtf8(interfaceOf(game::answerCell(0))->text(QAccessible::Description)), "ヤマセミ");

    press(game::AnswerButton);
    EXPECT_EQ(answerCellsNamingABird(), std::vector<int>{});
}

// What the platform's accessibility bridge is told, recorded instead of sent.
class Announcements {
public:
    Announcements() : previous_(QAccessible::installUpdateHandler(&Announcements::record)) {
        recorded().clear();
    }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;
    Announcements(Announcements&&) = delete;
    Announcements& operator=(Announcements&&) = delete;
    ~Announcements() { QAccessible::installUpdateHandler(previous_); }

    struct Event {
        QObject* object;
        QAccessible::Event type;
        QString inserted;
        // The object's accessible name as the event went out.
        QString name;
    };
    static std::vector<Event>& recorded() {
        static std::vector<Event> events;
        return events;
    }

    // Whether `object` announced a change of this type.
    static bool made(QObject* object, QAccessible::Event type) {
        return std::any_of(recorded().begin(), recorded().end(),
                           [&](const Event& e) { return e.object == object && e.type == type; });
    }

    // The names `object` had as it announced changes of this type, in order.
    static std::vector<std::string> namesAt(QObject* object, QAccessible::Event type) {
        std::vector<std::string> names;
        for (const Event& e : recorded()) {
            if (e.object == object && e.type == type) {
                names.push_back(toUtf8(e.name));
            }
        }
        return names;
    }

    // Where the first event of this type on `object` stands among all; none if it made none.
    static std::optional<std::size_t> firstOf(QObject* object, QAccessible::Event type) {
        const auto found = std::find_if(recorded().begin(), recorded().end(), [&](const Event& e) {
            return e.object == object && e.type == type;
        });
        if (found == recorded().end()) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(found - recorded().begin());
    }

    // Whether the text of `object` was announced as changed to `text`: inserted
    // into an empty text box, or replacing what it held.
    static bool madeText(QObject* object, const QString& text) {
        return std::any_of(recorded().begin(), recorded().end(), [&](const Event& e) {
            return e.object == object && e.inserted == text &&
                   (e.type == QAccessible::TextInserted || e.type == QAccessible::TextUpdated);
        });
    }

private:
    static void record(QAccessibleEvent* event) {
        QString inserted;
        if (event->type() == QAccessible::TextUpdated) {
            inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        } else if (event->type() == QAccessible::TextInserted) {
            inserted = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
        }
        QAccessibleInterface* face = event->accessibleInterface();
        recorded().push_back({event->object(), event->type(), inserted,
                              face != nullptr ? face->text(QAccessible::Name) : QString()});
    }

    QAccessible::UpdateHandler previous_;
};

// The accessibility events go out only where Qt's bridge is active, which the
// offscreen platform lacks: window.accessibility_over_at_spi runs these over a real
// AT-SPI bus.
class AnAssistiveTechnologyOnTheBus : public AnAssistiveTechnology {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            GTEST_SKIP() << "the offscreen platform has no accessibility bridge to send "
                            "events to";
        }
        // On a heavily loaded machine a healthy bus may greet too late: the start-up then
        // switched the bridge off, and said so.
        ASSERT_FALSE(window::screenReaderBridgeSwitchedOff())
            << "the bus did not greet in time at start-up, so screen readers were switched off "
               "for this run (see standard error)";
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
            << "Qt's accessibility bridge never became active";
    }
};

TEST_F(AnAssistiveTechnologyOnTheBus,
       HearsTheMessageLineAndTheTextBoxesChangeWhenTheGameWritesThem) {
    const Announcements announced;
    press(game::SetButton);
    EXPECT_TRUE(Announcements::made(driver.mainWindow().control(game::MessageLine),
                                    QAccessible::NameChanged));
    EXPECT_TRUE(Announcements::madeText(driver.mainWindow().control(game::MissCountBox),
                                        QStringLiteral("0")));
    EXPECT_TRUE(Announcements::madeText(driver.mainWindow().control(game::TimeBox),
                                        QStringLiteral(" 0: 0: 0")));
    driver.tick();
    EXPECT_TRUE(Announcements::madeText(driver.mainWindow().control(game::TimeBox),
                                        QStringLiteral(" 0: 0: 1")));

    press(game::AnswerButton);
    for (int i = 0; i < game::CellCount; ++i) {
        EXPECT_TRUE(Announcements::made(driver.mainWindow().control(game::answerCell(i)),
                                        QAccessible::ObjectShow))
            << "answer cell " << i << " appears";
    }
}

// A screen reader speaks a change to a control only while that control has the focus. The
// game tells each change through a notification that appears, named with what changed,
// which is spoken wherever the focus is.
TEST_F(AnAssistiveTechnologyOnTheBus, IsToldEachChangeByANotificationThatAppearsNamedWithIt) {
    const Announcements announced;
    // What an input changed is told once its handlers are done.
    for (const ControlId pressed :
         {ControlId(game::SetButton), ControlId(game::tile(2)), ControlId(game::boardCell(0))}) {
        press(pressed);
        QCoreApplication::processEvents();
    }
    QWidget* notification = driver.mainWindow().announcements().notification();
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(notification)->role(),
              QAccessible::Notification);
    EXPECT_EQ(Announcements::namesAt(notification, QAccessible::ObjectShow),
              (std::vector<std::string>{
                  "盤面 2行4列 タカ、盤面 3行4列 ヤマセミ、盤面 4行3列 カワセミ。お手つき回数 "
                  "0。お手つきは１０回までです。",
                  "選択した写真 ヤマセミ。", "ヤマセミ。"}));
    EXPECT_FALSE(notification->isVisible());
}

// The report keys change nothing on the screen: what they tell goes out through the same
// notification, wherever the focus is.
TEST_F(AnAssistiveTechnologyOnTheBus, HearsTheReportKeysThroughTheNotification) {
    press(game::SetButton);
    QCoreApplication::processEvents();
    driver.activate();
    driver.mainWindow().control(game::boardCell(7))->setFocus(Qt::TabFocusReason);
    const Announcements announced;
    driver.pressKey(KeyboardPlay::LinesKey);
    driver.pressKey(KeyboardPlay::StandingKey);
    QWidget* notification = driver.mainWindow().announcements().notification();
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(Announcements::namesAt(notification, QAccessible::ObjectShow),
              (std::vector<std::string>{
                  "2行4列。2行は 空き、空き、空き、タカ。まだ フクロウ、ヤマセミ、カワセミ。"
                  "4列は 空き、タカ、ヤマセミ、空き。まだ フクロウ、カワセミ。",
                  "選択した写真 空き。お手つき回数 0。時間  0: 0: 0。空きは 13。"}));
}

// Orca takes a caret that moves in a control with the focus for that control's focus, and
// says nothing of it: a text box's focus must come before any move of its caret, or Tab
// into it is heard as "Text unselected." alone. A line edit reports its caret's first
// move, even to where it stands, as it first takes the focus, ahead of the focus, unless
// its caret was placed when it was made: setting its maximum length places it.
TEST_F(AnAssistiveTechnologyOnTheBus, MeetsEachTextBoxsFocusBeforeAnyMoveOfItsCaret) {
    driver.activate();
    driver.mainWindow().control(game::DownButton)->setFocus(Qt::TabFocusReason);
    const Announcements announced;
    const game::TextBoxId boxes[] = {game::PuzzleNumberBox, game::MissCountBox, game::TimeBox};
    for (const game::TextBoxId box : boxes) {
        driver.pressKey(Qt::Key_Tab);
        ASSERT_EQ(driver.focusedControl(), ControlId(box));
    }
    for (const game::TextBoxId box : boxes) {
        QObject* edit = driver.mainWindow().control(box);
        const auto focus = Announcements::firstOf(edit, QAccessible::Focus);
        ASSERT_TRUE(focus.has_value()) << game::controlName(box);
        const auto caret = Announcements::firstOf(edit, QAccessible::TextCaretMoved);
        EXPECT_TRUE(!caret || *caret > *focus) << game::controlName(box);
    }
}

} // namespace
} // namespace window::testing
