// Painting of labels.
#include "window/widgets/label.h"

#include "window/look/conversions.h"
#include "window/look/style.h"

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
    update();
}

// A caption is wrapped within the label, unless its wrapped lines would not all
// fit in the label's height: a one-line label whose caption runs a little too
// wide then shows it on its one line, clipped at the right, rather than a
// second line cut off half-way.
void Label::paintEvent(QPaintEvent* /*event*/) {
    const QString shown = displayedCaption(caption_);
    int lineBreaking = Qt::TextWordWrap;
    if (!shown.contains(QLatin1Char('\n')) &&
        fontMetrics().boundingRect(rect(), Qt::TextWordWrap, shown).height() > height()) {
        lineBreaking = Qt::TextSingleLine;
    }
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    painter.setPen(fore_);
    painter.drawText(rect(), static_cast<int>(alignment_ | Qt::AlignTop) | lineBreaking, shown);
}

} // namespace window
