// A text box as screen readers and every other program on the accessibility bus read and write it.
#pragma once

#include <QAccessibleInterface>

class QLineEdit;

namespace window {

// The accessible face of a text box: its text read by character, word, sentence and line, its
// caret and selection, and edits made as the player's typing makes them. Every offset a caller
// gives is taken into the text, so that no question goes unanswered and no edit makes the box
// hold what typing could not.
[[nodiscard]] QAccessibleInterface* newAccessibleTextBox(QLineEdit* box);

} // namespace window
