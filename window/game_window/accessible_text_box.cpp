// The text boxes to screen readers: Qt's own text interface for line edits pads the text to an
// offset it is given and loops at the end of the text when it looks for a word or a sentence,
// so the boxes answer with their own, which keeps every offset within the text.
#include "window/game_window/accessible_text_box.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>
#include <vector>

namespace window {
namespace {

// Where the text splits into items of `kind`, 0 and the text's end included. The boxes hold
// one line, so a line or a paragraph is the whole text.
std::vector<int> boundariesOf(const QString& text, QAccessible::TextBoundaryType kind) {
    const int length = static_cast<int>(text.size());
    std::optional<QTextBoundaryFinder::BoundaryType> finderKind;
    switch (kind) {
    case QAccessible::CharBoundary:
        finderKind = QTextBoundaryFinder::Grapheme;
        break;
    case QAccessible::WordBoundary:
        finderKind = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        finderKind = QTextBoundaryFinder::Sentence;
        break;
    default:
        break;
    }
    std::vector<int> boundaries{0};
    if (length == 0) {
        return boundaries;
    }
    if (finderKind) {
        QTextBoundaryFinder finder(*finderKind, text);
        for (qsizetype at = finder.toNextBoundary(); at > boundaries.back() && at < length;
             at = finder.toNextBoundary()) {
            boundaries.push_back(static_cast<int>(at));
        }
    }
    boundaries.push_back(length);
    return boundaries;
}

class AccessibleTextBox final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit AccessibleTextBox(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return box()->text();
        }
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value) {
            replaceText(0, characterCount(), text);
        } else {
            QAccessibleWidget::setText(kind, text);
        }
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // The selection: a line edit has at most one.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = box()->selectionEnd();
        }
    }
    [[nodiscard]] int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            box()->deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0) {
            return;
        }
        const int start = within(startOffset);
        box()->setSelection(start, within(endOffset) - start);
    }

    [[nodiscard]] int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(within(position)); }

    [[nodiscard]] QString text(int startOffset, int endOffset) const override {
        const int start = within(startOffset);
        const int end = within(endOffset);
        return start < end ? box()->text().mid(start, end - start) : QString();
    }
    [[nodiscard]] int characterCount() const override {
        return static_cast<int>(box()->text().size());
    }

    [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType kind,
                                           int* startOffset, int* endOffset) const override {
        return itemAround(offset, kind, -1, startOffset, endOffset);
    }
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType kind,
                                       int* startOffset, int* endOffset) const override {
        return itemAround(offset, kind, 0, startOffset, endOffset);
    }
    [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType kind,
                                          int* startOffset, int* endOffset) const override {
        return itemAround(offset, kind, 1, startOffset, endOffset);
    }

    // Where a character is drawn, on the screen: from the caret, the only place a line edit
    // tells, by the widths of the characters between; nothing for an offset past the text.
    [[nodiscard]] QRect characterRect(int offset) const override {
        const QString all = box()->text();
        if (offset < 0 || offset >= all.size()) {
            return {};
        }
        // The caret's rectangle reaches a few pixels to either side of the caret's line.
        constexpr int CaretMargin = 5;
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics(box()->font());
        const int x = caret.left() + CaretMargin + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(box()->cursorPosition()));
        const QRect drawn(x, caret.top(), metrics.horizontalAdvance(all.mid(offset, 1)),
                          metrics.height());
        return drawn.translated(box()->mapToGlobal(QPoint(0, 0)));
    }
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        box()->setCursorPosition(within(endIndex));
        box()->setCursorPosition(within(startIndex));
    }
    // A line edit's text has no attributes: one run, the whole text.
    [[nodiscard]] QString attributes(int /*offset*/, int* startOffset,
                                     int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Edits go through the box's own editing, as typing and pasting do: it cuts what does not
    // fit, and a box the player cannot type into takes none.
    void deleteText(int startOffset, int endOffset) override {
        if (select(startOffset, endOffset) && box()->hasSelectedText()) {
            box()->del();
        }
    }
    void insertText(int offset, const QString& text) override {
        if (select(offset, offset)) {
            box()->insert(text);
        }
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (select(startOffset, endOffset)) {
            box()->insert(text);
        }
    }

private:
    [[nodiscard]] QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

    // An offset taken into the text: -2 is the caret, -1 the end, as the interface means.
    [[nodiscard]] int within(int offset) const {
        if (offset == -2) {
            return cursorPosition();
        }
        const int length = characterCount();
        return offset == -1 ? length : std::clamp(offset, 0, length);
    }

    // Selects the text an edit replaces, whichever way round its ends come; false where the
    // box takes no edit.
    bool select(int startOffset, int endOffset) {
        if (box()->isReadOnly() || !box()->isEnabled()) {
            return false;
        }
        const int from = within(startOffset);
        const int to = within(endOffset);
        const int start = std::min(from, to);
        const int end = std::max(from, to);
        box()->deselect();
        box()->setCursorPosition(start);
        if (end > start) {
            box()->setSelection(start, end - start);
        }
        return true;
    }

    // The item of `kind` at the offset (`step` 0), or the one before it (-1) or after it (1).
    // At the text's end the item at it is the last word, sentence or line, and no character.
    // Where there is no such item, the answer is empty, at the offset.
    QString itemAround(int offset, QAccessible::TextBoundaryType kind, int step, int* startOffset,
                       int* endOffset) const {
        const QString all = box()->text();
        const int at = within(offset);
        const std::vector<int> boundaries = boundariesOf(all, kind);
        const int items = static_cast<int>(boundaries.size()) - 1;
        // The item holding the offset; `items` for the text's end.
        int holding = static_cast<int>(std::upper_bound(boundaries.begin(), boundaries.end(), at) -
                                       boundaries.begin()) -
                      1;
        holding = std::min(holding, items);
        if (holding == items && step == 0 && kind != QAccessible::CharBoundary) {
            holding = items - 1;
        }
        const int wanted = holding + step;
        if (wanted < 0 || wanted >= items) {
            *startOffset = *endOffset = at;
            return {};
        }
        *startOffset = boundaries.at(wanted);
        *endOffset = boundaries.at(wanted + 1);
        return all.mid(*startOffset, *endOffset - *startOffset);
    }
};

} // namespace

QAccessibleInterface* newAccessibleTextBox(QLineEdit* box) {
    return new AccessibleTextBox(box);
}

} // namespace window
