// Building Form1 from the layout table, and the table of its event bindings.
#include "window/main_window.h"

#include "window/accessibility.h"
#include "window/conversions.h"
#include "window/style.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMoveEvent>

namespace window {

namespace {

// Builds the window from the rows of game::Layout() and joins its widgets to the game's handlers.
// createControl() makes each widget and keeps it in widgets_, where bindEvents() and
// setFocusOrder() look it up afterwards, so the constructor has to call them in that order;
// Form1_Load runs last, when everything is in place. From then on a signal calls a game handler
// with form_, which was constructed on ui_. Apart from this, the show, move and resize events each
// try fitOuterSize() until it has succeeded once.
game::Picture loadAsset(std::string_view name) {
    if (name.empty()) {
        return {};
    }
    return std::make_shared<PixmapImage>(toQString(name));
}

} // namespace

Form1::Form1(const QString& platformName) : ui_(platformName), form_(ui_) {
    installAccessibleRoles();
    // Rows are built in table order, so a box that holds other controls has to come before them.
    for (const game::ControlLayout& row : game::Layout()) {
        createControl(row);
    }
    bindEvents();
    setFocusOrder();
    game::Form1_Load(form_);
}

QWidget* Form1::control(game::ControlId id) const {
    // createControl() returns before it enters the window's own row or the timer in widgets_, so
    // their ids give null.
    const auto found = widgets_.find(id);
    return found == widgets_.end() ? nullptr : found->second;
}

void Form1::createControl(const game::ControlLayout& row) {
    // A control inside a picture box is placed in the box's inner area.
    QWidget* parent = this;
    if (row.parent != game::Form1) {
        // The cast is unchecked: a row's parent has to be the window or a picture box. A parent
        // not built yet makes at() throw.
        parent = static_cast<PictureBox*>(widgets_.at(row.parent))->innerArea();
    }
    QWidget* widget = nullptr;
    switch (row.kind) {
    case game::Kind::Window: {
        setWindowTitle(toQString(row.text));
        setFont(layoutFont(row.font));
        const QRect outer = pixels(row.at);
        move(outer.topLeft());
        resize(outer.size());
        // The window is this object itself, so the shared steps after the switch do not apply to
        // it.
        return;
    }
    case game::Kind::PictureBox: {
        auto* box = new PictureBox(parent);
        box->setBackColor(row.back);
        box->setPicture(loadAsset(row.picture));
        ui_.addPictureBox(row.id, box);
        widget = box;
        break;
    }
    case game::Kind::TextBox: {
        auto* edit = new QLineEdit(toQString(row.text), parent);
        edit->setAlignment(row.align == game::Align::Centre ? Qt::AlignCenter : Qt::AlignLeft);
        edit->setFont(layoutFont(row.font));
        ui_.addTextBox(row.id, edit);
        widget = edit;
        break;
    }
    case game::Kind::Button: {
        auto* button = new QPushButton(toQString(row.text), parent);
        button->setFont(layoutFont(row.font));
        button->setAutoDefault(false);
        if (row.back != game::DefaultColour) {
            QPalette palette = button->palette();
            // The empty fallback colour is not used, since the test above has already ruled out
            // DefaultColour.
            palette.setColor(QPalette::Button, toQColor(row.back, {}));
            button->setPalette(palette);
        }
        widget = button;
        break;
    }
    case game::Kind::Label: {
        auto* label = new Label(row, parent);
        // Moves the label beneath the siblings made so far, so that it does not cover them; later
        // siblings are stacked above it anyway.
        label->lower();
        ui_.addLabel(row.id, label);
        widget = label;
        break;
    }
    case game::Kind::Timer:
        clock_ = new QTimer(this);
        ui_.addTimer(row.id, clock_, row.interval);
        // A timer has no geometry or accessible name, so it leaves before the shared steps.
        // bindEvents() reaches it through clock_ instead of widgets_.
        return;
    }
    // The position is relative to the parent, so for a control in a box it counts from the corner
    // of innerArea().
    widget->setGeometry(pixels(row.at));
    if (const QString name = accessibleNameOf(row.id); !name.isEmpty()) {
        widget->setAccessibleName(name);
    }
    widgets_[row.id] = widget;
}

void Form1::bindEvents() {
    // Neither lookup checks its cast, so the id passed must belong to a widget of that kind.
    auto box = [this](game::ControlId id) { return static_cast<PictureBox*>(widgets_.at(id)); };
    auto button = [this](game::ControlId id) { return static_cast<QPushButton*>(widgets_.at(id)); };
    auto on = [this](auto* sender, auto signal, void (*handler)(game::Form&)) {
        // The lambda takes no parameters, so a signal's own arguments, such as the checked flag of
        // clicked, are dropped. Naming this as the context ends the connection when the window is
        // destroyed.
        connect(sender, signal, this, [this, handler] { handler(form_); });
    };
    auto onIndex = [this](auto* sender, auto signal, void (*handler)(game::Form&, int), int index) {
        // The index is copied into the lambda, so boxes that share a handler each report their own
        // number.
        connect(sender, signal, this, [this, handler, index] { handler(form_, index); });
    };

    on(clock_, &QTimer::timeout, game::Timer1_Timer);
    on(button(game::Command1), &QPushButton::clicked, game::Command1_Click);
    on(button(game::Command2), &QPushButton::clicked, game::Command2_Click);
    on(button(game::Command3), &QPushButton::clicked, game::Command3_Click);
    on(button(game::Command4), &QPushButton::clicked, game::Command4_Click);
    // The selection box shares both handlers with boxes 0 to 3, and the index tells the handler
    // which one was meant.
    for (const int i : {0, 1, 2, 3, game::SelectionBox}) {
        onIndex(box(game::Picture2(i)), &PictureBox::mouseDown, game::Picture2_MouseDown, i);
        onIndex(box(game::Picture2(i)), &PictureBox::clicked, game::Picture2_Click, i);
    }
    for (int i = 0; i < game::CellCount; ++i) {
        onIndex(box(game::Picture1(i)), &PictureBox::clicked, game::Picture1_Click, i);
    }
}

void Form1::setFocusOrder() {
    const auto& order = game::FocusOrder();
    // Links neighbours in pairs: for A, B, C it sets A before B, then B before C. The order must
    // not be empty, since front() is read below.
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(widgets_.at(order[i - 1]), widgets_.at(order[i]));
    }
    widgets_.at(order.front())->setFocus();
}

// Until the window manager has put its frame around the window, the frame's
// size is unknown; once it is, the inner size is set so that the whole window
// measures OuterSize. Without a window manager there is no frame at all.
void Form1::fitOuterSize() {
    if (outerSizeFitted_ || !isVisible()) {
        return;
    }
    const QSize frame = frameGeometry().size() - geometry().size();
    // Leaves the flag unset, so that a later event tries again. One positive dimension is enough
    // to go on, as a frame may add only a title bar's height.
    if (frame.width() <= 0 && frame.height() <= 0) {
        return;
    }
    // Set before resize(), which can deliver a resize event that leads straight back here. It also
    // leaves later changes of size alone.
    outerSizeFitted_ = true;
    // A frame that adds 2 pixels in width and 30 in height makes the inner size OuterSize less 2
    // by 30.
    resize(OuterSize - frame);
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitOuterSize();
}

void Form1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fitOuterSize();
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitOuterSize();
}

} // namespace window
