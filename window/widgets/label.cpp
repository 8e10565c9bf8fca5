// Painting of labels.
#include "window/widgets/label.h"

#include "window/look/conversions.h"
#include "window/look/style.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

namespace window {

QString displayedCaption(const QString& caption) {
    static const QRegularExpression fillingRun(
        QStringLiteral("[ \u3000]{%1,}(?=\\S)").arg(LineFillingBlanks));
    QString shown = caption;
    shown.replace(fillingRun, QStringLiteral("\n"));
    return shown;
}

Label::Label(const game::ControlLayout& layout, QWidget* parent)
    : QWidget(parent), caption_(toQString(layout.text)),
      back_(toQColor(layout.back, palette().color(QPalette::Window))),
      fore_(toQColor(layout.fore, palette().color(QPalette::WindowText))),
      alignment_(layout.align == game::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setFont(layoutFont(layout.font));
    setAccessibleName(caption_);
}

void Label::setCaption(const QString& caption) {
    caption_ = caption;
    setAccessibleName(caption_);
    layoutDirty_ = true;
    update();
}

// A caption is wrapped within the label, unless its wrapped lines would not all
// fit in the label's height: a one-line label whose caption runs a little too
// wide then shows it on its one line, clipped at the right, rather than a
// second line cut off half-way.
// Worked out at the first paint after the caption, the size or the font changed,
// not at every paint, and not at each of those changes: before the window is
// first shown a label gets its size and font after its caption, and its size
// once more when it is shown.
void Label::layOut() {
    layoutDirty_ = false;
    shown_ = displayedCaption(caption_);
    lineBreaking_ = Qt::TextWordWrap;
    // A caption that fits on one line is drawn the same either way: only a longer
    // one is wrapped here to see whether its lines fit, which lays it out once
    // more than drawing it does.
    if (!shown_.contains(QLatin1Char('\n')) &&
        QFontMetricsF(font()).horizontalAdvance(shown_) > width()) {
        const QRect wrapped = fontMetrics().boundingRect(rect(), Qt::TextWordWrap, shown_);
        lineBreaking_ = wrapped.height() <= height() ? Qt::TextWordWrap : Qt::TextSingleLine;
    }
}

void Label::resizeEvent(QResizeEvent* /*event*/) {
    layoutDirty_ = true;
}

void Label::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        layoutDirty_ = true;
    }
}

void Label::paintEvent(QPaintEvent* /*event*/) {
    if (layoutDirty_) {
        layOut();
    }
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    painter.setPen(fore_);
    painter.drawText(rect(), static_cast<int>(alignment_ | Qt::AlignTop) | lineBreaking_, shown_);
}

} // namespace window
