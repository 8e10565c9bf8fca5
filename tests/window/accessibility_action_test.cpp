// Playing through Qt's accessibility interface as a screen reader does: the press action of the
// picture boxes, what the tree tells of the answer, and the events announced as the game runs.
#include "tests/support/window/window_driver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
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

    QtOperations& ui() { return driver.ui(); }

    WindowDriver driver;
};

TEST_F(AnAssistiveTechnology, PlaysAMoveWithThePressActionsAlone) {
    ASSERT_TRUE(press(game::SetButton));
    ASSERT_EQ(ui().caption(game::MessageLine), "お手つきは１０回までです。");
    // Puzzle 1 holds the third tile's bird in cell 0.
    ASSERT_TRUE(press(game::tile(2)));
    EXPECT_EQ(driver.mainWindow().state().SelectedTile, 2);
    EXPECT_EQ(ui().picture(game::SelectionBox), ui().picture(game::tile(2)));
    ASSERT_TRUE(press(game::boardCell(0)));
    EXPECT_EQ(ui().picture(game::boardCell(0)), ui().picture(game::tile(2)));
    EXPECT_EQ(toUtf8(interfaceOf(game::boardCell(0))->text(QAccessible::Description)), "ヤマセミ");
    EXPECT_EQ(ui().beeps(), 0);

    ASSERT_TRUE(press(game::boardCell(0))); // filled now: a miss, as a click there is
    EXPECT_EQ(ui().text(game::MissCountBox), "1");
    EXPECT_EQ(ui().beeps(), 1);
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
    EXPECT_EQ(ui().beeps(), 0);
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
        recorded().push_back({event->object(), event->type(), inserted});
    }

    QAccessible::UpdateHandler previous_;
};

TEST_F(AnAssistiveTechnology, HearsTheMessageLineAndTheTextBoxesChangeWhenTheGameWritesThem) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        GTEST_SKIP() << "the offscreen platform has no accessibility bridge to send events to; "
                        "window_accessibility_over_at_spi runs this over a real AT-SPI bus";
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        << "Qt's accessibility bridge never became active";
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

} // namespace
} // namespace window::testing
