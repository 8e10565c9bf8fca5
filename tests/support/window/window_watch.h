// What the window tests and benchmarks watch and feed the window with: repaints counted, long
// texts.
#pragma once

#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>

namespace window::testing {

// Counts the repaints of one widget: a caret's blinks, as the player sees them.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

// A Japanese text of this many characters, as a player might paste one.
inline QString longJapaneseText(qsizetype length) {
    const QString phrase = QStringLiteral("日本語の長い文章を貼り付けました。");
    QString text;
    text.reserve(length);
    while (text.size() < length) {
        text += phrase;
    }
    text.truncate(length);
    return text;
}

} // namespace window::testing
