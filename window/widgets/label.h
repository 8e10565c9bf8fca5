// A label: an opaque block of colour with its caption wrapped and clipped inside.
#pragma once

#include "game/layout.h"

#include <QWidget>

namespace window {

// A run of at least this many blanks (ASCII or ideographic) fills the rest of its
// line, as the layout's captions use it to start a new line: the title of the
// rule label ends in such a run, so the rule begins on the second line.
inline constexpr int LineFillingBlanks = 8;

// The caption as drawn: each line-filling run of blanks becomes a line break.
QString displayedCaption(const QString& caption);

// Labels do not react to the mouse and never take the focus.
class Label final : public QWidget {
    Q_OBJECT

public:
    Label(const game::ControlLayout& layout, QWidget* parent);

    [[nodiscard]] const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);

    [[nodiscard]] const QColor& backColour() const { return back_; }
    [[nodiscard]] const QColor& foreColour() const { return fore_; }
    [[nodiscard]] Qt::Alignment alignment() const { return alignment_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor back_;
    QColor fore_;
    Qt::Alignment alignment_;
};

} // namespace window
