// Building the main window from the layout table and the state it starts in, and binding its events
// to the handlers.
#include "window/game_window/main_window.h"

#include "game/events.h"
#include "window/game_window/accessibility.h"
#include "window/game_window/board_table.h"
#include "window/game_window/keyboard_play.h"
#include "window/look/conversions.h"
#include "window/look/style.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMoveEvent>

namespace window {

namespace {

// A line edit lays out the whole of its text at every repaint, the caret's
// blink included, so a box holding tens of thousands of characters keeps a
// core busy while the window sits idle (bench/idle.sh measures it). No puzzle
// number, miss count or time comes near this many characters; what is typed
// or pasted beyond them is cut.
constexpr int TextBoxMaxLength = 1024;

game::Picture loadAsset(std::string_view name) {
    if (name.empty()) {
        return {};
    }
    return std::make_shared<EmbeddedImage>(toQString(name));
}

// Hands connectTo the widget's signal that raises this event; nothing where it has none.
template <typename Connect>
void connectEvent(const ControlWidget& widget, game::Event event, Connect connectTo) {
    using game::Event;
    if (const auto* box = std::get_if<PictureBox*>(&widget)) {
        if (event == Event::Press) {
            connectTo(*box, &PictureBox::mouseDown);
        } else if (event == Event::Click) {
            connectTo(*box, &PictureBox::clicked);
        }
    } else if (const auto* button = std::get_if<QPushButton*>(&widget)) {
        if (event == Event::Click) {
            connectTo(*button, &QPushButton::clicked);
        }
    } else if (const auto* clock = std::get_if<QTimer*>(&widget)) {
        if (event == Event::Tick) {
            connectTo(*clock, &QTimer::timeout);
        }
    }
}

// Tab walks the layout's focus order, which starts on the first board cell.
void setFocusOrder(const QtView& ui) {
    const auto& order = game::focusOrder();
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(ui.widget(order[i - 1]), ui.widget(order[i]));
    }
    ui.widget(order.front())->setFocus();
}

} // namespace

MainWindow::MainWindow(const QString& platformName)
    : view_(platformName), ui_(game::WindowState(loadAsset), view_),
      announcements_(ui_.state(), this), game_(ui_) {
    installAccessibleRoles();
    for (const game::ControlLayout& row : game::layout()) {
        createControl(row);
    }
    board_ = new BoardTable(view_, this);
    bindEvents();
    followTyping();
    setFocusOrder(view_);
    new KeyboardPlay(view_, ui_.state(), announcements_, this);
    game::deliver(game_, game::TheWindow, game::Event::Load);
}

QWidget* MainWindow::control(game::ControlId id) const {
    return view_.widget(id);
}

void MainWindow::createControl(const game::ControlLayout& row) {
    // A control inside a picture box is placed in the box's inner area.
    QWidget* parent = this;
    if (row.parent != game::TheWindow) {
        parent = std::get<PictureBox*>(view_.entry(row.parent))->innerArea();
    }
    const game::WindowState& state = ui_.state();
    QWidget* widget = nullptr;
    switch (row.kind()) {
    case game::Kind::Window: {
        setWindowTitle(toQString(row.text));
        setFont(layoutFont(row.font));
        const QRect outer = pixels(row.at);
        move(outer.topLeft());
        resize(outer.size());
        return;
    }
    case game::Kind::PictureBox: {
        const game::PictureBoxId id{row.id};
        auto* box = new PictureBox(parent);
        box->setBackColor(state.backColor(id));
        box->setPicture(state.picture(id));
        view_.add(row.id, box);
        widget = box;
        break;
    }
    case game::Kind::TextBox: {
        auto* edit = new QLineEdit(toQString(state.text(game::TextBoxId{row.id})), parent);
        edit->setMaxLength(TextBoxMaxLength);
        edit->setAlignment(row.align == game::Align::Centre ? Qt::AlignCenter : Qt::AlignLeft);
        edit->setFont(layoutFont(row.font));
        view_.add(row.id, edit);
        widget = edit;
        break;
    }
    case game::Kind::Button: {
        auto* button = new QPushButton(toQString(row.text), parent);
        button->setFont(layoutFont(row.font));
        button->setAutoDefault(false);
        if (row.back != game::DefaultColour) {
            QPalette palette = button->palette();
            palette.setColor(QPalette::Button, toQColor(row.back, {}));
            button->setPalette(palette);
        }
        view_.add(row.id, button);
        widget = button;
        break;
    }
    case game::Kind::Label: {
        auto* label = new Label(row, parent);
        label->lower();
        view_.add(row.id, label);
        widget = label;
        break;
    }
    case game::Kind::Timer: {
        const game::TimerId id{row.id};
        view_.add(row.id, new QTimer(this));
        view_.showInterval(id, state.interval(id));
        return;
    }
    }
    widget->setGeometry(pixels(row.at));
    if (const QString name = accessibleNameOf(row.id); !name.isEmpty()) {
        widget->setAccessibleName(name);
    }
}

// Load runs once the window is built; every other binding is a widget's signal,
// whose handler's changes screen readers are told.
void MainWindow::bindEvents() {
    for (const game::EventBinding& binding : game::eventBindings()) {
        if (binding.event == game::Event::Load) {
            continue;
        }
        connectEvent(view_.entry(binding.control), binding.event, [&](auto* sender, auto signal) {
            connect(sender, signal, this, [this, binding] {
                announcements_.beforeHandler(binding.control);
                binding.handler(game_, game::memberIndex(binding.control));
            });
        });
    }
}

// What the player types, pastes or undoes in a text box goes into the state as it
// happens, so that the box and the state never differ; a write of the game's
// comes back the same and changes nothing.
void MainWindow::followTyping() {
    for (const game::ControlLayout& row : game::layout()) {
        if (row.kind() != game::Kind::TextBox) {
            continue;
        }
        const game::TextBoxId id{row.id};
        connect(view_.textBox(id), &QLineEdit::textChanged, this,
                [this, id](const QString& text) { ui_.typed(id, toUtf8(text)); });
    }
}

// Until the window manager has put its frame around the window, the frame's
// size is unknown; once it is, the inner size is set so that the whole window
// measures OuterSize. Without a window manager there is no frame at all.
void MainWindow::fitOuterSize() {
    if (outerSizeFitted_ || !isVisible()) {
        return;
    }
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0) {
        return;
    }
    outerSizeFitted_ = true;
    resize(OuterSize - frame);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitOuterSize();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fitOuterSize();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitOuterSize();
}

} // namespace window
