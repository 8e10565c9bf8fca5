// A text box: a line edit whose caret blinks without laying out its whole text again.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>

#include <vector>

namespace window {

// Each repaint of a line edit, however small, measures the whole of its text:
// with 32,767 Japanese characters in it, the caret's blink alone took a tenth
// of a core. While nothing but the blink changes, this box keeps the pixels of
// the caret's area in both of its states, read back from the window as the line
// edit drew them there, and repaints a blink from them; everything else, and
// any repaint it cannot account for, is the line edit's own.
class TextBox final : public QLineEdit {
public:
    TextBox(const QString& text, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What the pixels of the caret's area depend on besides the blink, other
    // than what reaches the box as an event.
    struct Look {
        QString text;
        int cursor = -1;
        int selectionStart = -1;
        int selectionLength = 0;
        QSize size;
        Qt::Alignment alignment;
        int flashTime = 0;
        friend bool operator==(const Look&, const Look&) = default;
    };
    [[nodiscard]] Look look() const;

    // Whether this repaint is the caret's blink alone, the state shown being
    // the one from the previous repaint.
    [[nodiscard]] bool isBlink(const QPaintEvent& event) const;
    // Reads back what the line edit has just drawn of the caret's area.
    void keepCaretArea(const QPaintEvent& event, bool blinked);

    Look look_;
    // The caret's area in widget coordinates, and its pixels in each state seen
    // (the one, or both); which of them is on the screen.
    QRect caretArea_;
    std::vector<QImage> states_;
    std::size_t shown_ = 0;
    // Cleared by every event but a repaint: an event may restart the blink.
    bool blinkTracked_ = false;
    QElapsedTimer sinceRepaint_;
};

} // namespace window
