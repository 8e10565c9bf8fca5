// The Japanese names of the controls for screen readers, and the roles of the game's own widgets.
#include "window/game_window/accessibility.h"

#include "game/spoken_words.h"
#include "window/game_window/accessible_text_box.h"
#include "window/game_window/board_table.h"
#include "window/game_window/main_window.h"
#include "window/look/conversions.h"
#include "window/widgets/label.h"
#include "window/widgets/notification.h"
#include "window/widgets/picture_box.h"

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QLineEdit>

#include <array>
#include <utility>
#include <vector>

namespace window {

QString accessibleNameOf(game::ControlId id) {
    return toQString(game::spoken::controlName(id));
}

namespace {

// A picture box as a screen reader finds it: a picture that says what it shows,
// and, where a click on it does anything, can be pressed as a left click presses
// it. A box hidden on purpose (an answer cell while the answer is hidden) says
// nothing of its picture. A board cell stands in the board's table, whatever
// widget holds it. The interface is made with the box, before the window tells
// which boxes are the board's, so it asks each time.
class AccessiblePictureBox final : public QAccessibleWidget {
public:
    explicit AccessiblePictureBox(PictureBox* box)
        : QAccessibleWidget(box, QAccessible::Graphic), place_(box) {}

    [[nodiscard]] QAccessibleInterface* parent() const override {
        if (BoardTable* board = BoardTable::holding(widget())) {
            return QAccessible::queryAccessibleInterface(board);
        }
        return QAccessibleWidget::parent();
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return place_.onBoard() ? static_cast<QAccessibleTableCellInterface*>(&place_)
                                    : nullptr;
        }
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description && hidden()) {
            return {};
        }
        return QAccessibleWidget::text(kind);
    }

    // A hidden box cannot take the focus, so it offers no way to give it.
    [[nodiscard]] QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (hidden()) {
            names.removeAll(setFocusAction());
        }
        if (box()->reactsToClicks()) {
            names.append(pressAction());
        }
        return names;
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && box()->reactsToClicks()) {
            box()->press();
        } else if (actionName != setFocusAction() || !hidden()) {
            QAccessibleWidget::doAction(actionName);
        }
    }

    [[nodiscard]] QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == pressAction() && box()->reactsToClicks()) {
            return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
        }
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    [[nodiscard]] PictureBox* box() const { return static_cast<PictureBox*>(widget()); }
    [[nodiscard]] bool hidden() const { return !widget()->isVisibleTo(widget()->window()); }

    BoardCellPlace place_;
};

// The window as screen readers find it: its board stands among its controls as one
// table, in the place of the board's cells, which are the table's children.
class AccessibleWindow final : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget* window) : QAccessibleWidget(window) {}

    [[nodiscard]] int childCount() const override { return static_cast<int>(children().size()); }

    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> all = children();
        return index >= 0 && index < static_cast<int>(all.size()) ? all.at(index) : nullptr;
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> all = children();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all.at(i) == child) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

private:
    // The widget's children, the first board cell replaced by the board and the others left out.
    [[nodiscard]] std::vector<QAccessibleInterface*> children() const {
        BoardTable* board = BoardTable::of(widget());
        std::vector<QAccessibleInterface*> all;
        bool boardPlaced = false;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (board == nullptr || child == nullptr || board->indexOf(child->object()) < 0) {
                all.push_back(child);
            } else if (!std::exchange(boardPlaced, true)) {
                all.push_back(QAccessible::queryAccessibleInterface(board));
            }
        }
        return all;
    }
};

QAccessibleInterface* accessibleRoleOf(const QString& className, QObject* object) {
    if (className == QLatin1String(BoardTable::staticMetaObject.className())) {
        return newAccessibleBoard(static_cast<BoardTable*>(object));
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (className == QLatin1String(PictureBox::staticMetaObject.className())) {
        return new AccessiblePictureBox(static_cast<PictureBox*>(widget));
    }
    if (className == QLatin1String(Label::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    }
    if (className == QLatin1String(AccessibleNotification::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (className == QLatin1String(QLineEdit::staticMetaObject.className())) {
        return newAccessibleTextBox(static_cast<QLineEdit*>(widget));
    }
    if (className == QLatin1String(MainWindow::staticMetaObject.className())) {
        return new AccessibleWindow(widget);
    }
    return nullptr;
}

} // namespace

void installAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleRoleOf);
        return true;
    }();
    (void)installed;
}

} // namespace window
