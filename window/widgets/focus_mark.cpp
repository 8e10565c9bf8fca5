// Painting of the keyboard focus mark.
#include "window/widgets/focus_mark.h"

#include <QPainter>

namespace window {

namespace {

// A ring `width` pixels wide along the inside of `outer`.
void fillRing(QPainter& painter, const QRect& outer, int width, const QColor& colour) {
    // For a 10 by 10 outer at the origin and width 2, inner covers pixels 2 to 7 each way. QRect's
    // bottom() and right() are inclusive, hence the + 1: the far strips start at 8.
    const QRect inner = outer.adjusted(width, width, -width, -width);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), width), colour);
    // The side strips span only the inner height, as the corners are already filled.
    painter.fillRect(QRect(outer.left(), inner.top(), width, inner.height()), colour);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), width, inner.height()), colour);
}

} // namespace

FocusMark::FocusMark(QWidget* area) : QWidget(area) {
    // QWidget::childAt() skips such widgets too, so the mark never counts as a box covering a
    // click.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setVisible(false);
}

void FocusMark::setShown(bool shown) {
    if (shown) {
        // Size and stacking are taken afresh at each showing.
        setGeometry(parentWidget()->rect());
        raise();
    }
    setVisible(shown);
}

void FocusMark::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    fillRing(painter, rect(), BlackWidth, Qt::black);
    fillRing(painter, rect().adjusted(BlackWidth, BlackWidth, -BlackWidth, -BlackWidth), WhiteWidth,
             Qt::white);
}

} // namespace window
