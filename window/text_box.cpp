// A text box: a line edit whose caret blinks without laying out its whole text again.
#include "window/text_box.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleHints>

#include <algorithm>
#include <optional>

namespace window {

namespace {

// The window's own pixels, when this painter draws on them: not when the box
// is grabbed or rendered elsewhere.
const QImage* screenPixels(const QPainter& painter, const QWidget& widget) {
    QBackingStore* store = widget.backingStore();
    const QPaintEngine* engine = painter.paintEngine();
    if (store == nullptr || engine == nullptr || engine->paintDevice() != store->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image) {
        return nullptr;
    }
    return static_cast<const QImage*>(engine->paintDevice());
}

// Where an area of the widget lies in the painter's device, when it covers
// whole device pixels there: on a screen of fractional scale it may not.
std::optional<QRect> devicePixels(const QPainter& painter, const QRect& area) {
    const QTransform& transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() != transform.m22()) {
        return std::nullopt;
    }
    const QRectF mapped = transform.mapRect(QRectF(area));
    const QRect pixels = mapped.toRect();
    if (QRectF(pixels) != mapped) {
        return std::nullopt;
    }
    return pixels;
}

// A whole cycle of the caret, shown and hidden, in milliseconds.
int cursorFlashTime() {
    return QGuiApplication::styleHints()->cursorFlashTime();
}

} // namespace

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

TextBox::Look TextBox::look() const {
    return {text(), cursorPosition(), selectionStart(), selectionLength(),
            size(), alignment(),      cursorFlashTime()};
}

bool TextBox::event(QEvent* event) {
    if (event->type() != QEvent::Paint) {
        blinkTracked_ = false;
    }
    return QLineEdit::event(event);
}

bool TextBox::isBlink(const QPaintEvent& event) const {
    // The line edit changes the caret's state every half cycle and repaints its
    // area alone. A repaint later than three quarters of a cycle after the
    // previous one may follow two changes, or none: the line edit draws it.
    const int flashTime = cursorFlashTime();
    return blinkTracked_ && flashTime >= 2 && !caretArea_.isEmpty() &&
           event.region() == QRegion(caretArea_) && sinceRepaint_.elapsed() < flashTime * 3 / 4 &&
           look() == look_;
}

void TextBox::paintEvent(QPaintEvent* event) {
    const bool blink = isBlink(*event);
    if (blink && states_.size() == 2) {
        QPainter painter(this);
        if (screenPixels(painter, *this) != nullptr) {
            shown_ = 1 - shown_;
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QRectF(caretArea_), states_[shown_]);
            sinceRepaint_.restart();
            return;
        }
    }
    QLineEdit::paintEvent(event);
    keepCaretArea(*event, blink);
}

void TextBox::keepCaretArea(const QPaintEvent& event, bool blinked) {
    const QRect area = cursorRect() & rect();
    QPainter painter(this);
    const QImage* screen = screenPixels(painter, *this);
    if (screen == nullptr) {
        return; // a grab: the screen shows what it showed
    }
    const std::optional<QRect> pixels = devicePixels(painter, area);
    if (!pixels || area.isEmpty() || !(QRegion(area) - event.region()).isEmpty()) {
        states_.clear();
        caretArea_ = {};
        blinkTracked_ = false;
        return;
    }
    QImage state = screen->copy(*pixels);

    Look now = look();
    if (now != look_ || area != caretArea_) {
        states_.clear();
    }
    const auto seen = std::find(states_.begin(), states_.end(), state);
    if (blinked && states_.size() == 1) {
        // The other state of the blink: it may look the same, as where no caret is drawn.
        states_.push_back(std::move(state));
        shown_ = 1;
    } else if (seen != states_.end()) {
        shown_ = static_cast<std::size_t>(seen - states_.begin());
    } else {
        states_.assign(1, state);
        shown_ = 0;
    }
    look_ = std::move(now);
    caretArea_ = area;
    blinkTracked_ = true;
    sinceRepaint_.restart();
}

} // namespace window
