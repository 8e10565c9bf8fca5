// Telling screen readers what the game changed: the writes noted, one sentence made of
// them, and the notification that carries it.
#include "window/game_window/announcements.h"

#include "window/game_window/accessibility.h"
#include "window/look/conversions.h"
#include "window/widgets/picture_names.h"

#include <algorithm>

namespace window {

namespace {

// A part of the sentence, ended as a sentence is.
void addPart(QStringList& parts, QString part) {
    if (part.isEmpty()) {
        return;
    }
    if (!part.endsWith(QStringLiteral("。"))) {
        part += QStringLiteral("。");
    }
    parts.append(part);
}

// "盤面 2行4列 タカ、盤面 3行4列 ヤマセミ": the cells that hold a piece.
QString boardState(const game::Operations& window) {
    QStringList filled;
    for (int i = 0; i < game::CellCount; ++i) {
        if (const game::Picture piece = window.picture(game::boardCell(i))) {
            filled.append(accessibleNameOf(game::boardCell(i)) + QLatin1Char(' ') +
                          pictureDescription(piece));
        }
    }
    if (filled.isEmpty()) {
        return QStringLiteral("盤面 ") + pictureDescription({});
    }
    return filled.join(QStringLiteral("、"));
}

// "お手つき回数 1": a control's name and what it now holds.
QString namedContent(game::ControlId id, const QString& content) {
    return accessibleNameOf(id) + QLatin1Char(' ') + content;
}

// The changes in one sentence, as the window shows them now; empty where nothing
// changed that is told.
QString announcementOf(const Announcements::Changes& changes, const game::Operations& window) {
    QStringList parts;
    const bool boardSetAnew = changes.boardCellWrites > 1;
    if (boardSetAnew) {
        addPart(parts, boardState(window));
    } else if (!changes.boardCells.empty()) {
        addPart(parts, pictureDescription(window.picture(game::boardCell(changes.boardCells[0]))));
    }
    if (changes.selection) {
        addPart(parts, namedContent(game::SelectionBox,
                                    pictureDescription(window.picture(game::SelectionBox))));
    }
    if (changes.puzzleNumber) {
        addPart(parts,
                namedContent(game::PuzzleNumberBox, toQString(window.text(game::PuzzleNumberBox))));
    }
    if (changes.missCount) {
        addPart(parts,
                namedContent(game::MissCountBox, toQString(window.text(game::MissCountBox))));
    }
    if (changes.messageLine) {
        addPart(parts, toQString(window.caption(game::MessageLine)));
    }
    // Setting a puzzle hides the answer again: the board set anew is what is told then.
    if (changes.answerShown && !boardSetAnew) {
        addPart(parts, *changes.answerShown ? QStringLiteral("解答を表示しました")
                                            : QStringLiteral("解答を隠しました"));
    }
    return parts.join(QString());
}

} // namespace

Announcements::Announcements(game::Operations& window, QWidget* parentWindow)
    : window_(window), parentWindow_(parentWindow) {
    tellTimer_.setSingleShot(true);
    tellTimer_.setInterval(0);
    connect(&tellTimer_, &QTimer::timeout, this, &Announcements::tell);
}

game::Colour Announcements::backColor(game::PictureBoxId box) const {
    return window_.backColor(box);
}

// A colour goes with a piece, which is what is told.
void Announcements::setBackColor(game::PictureBoxId box, game::Colour colour) {
    window_.setBackColor(box, colour);
}

game::Picture Announcements::picture(game::PictureBoxId box) const {
    return window_.picture(box);
}

void Announcements::setPicture(game::PictureBoxId box, game::Picture picture) {
    const QString before = pictureDescription(window_.picture(box));
    window_.setPicture(box, std::move(picture));
    const bool changed = pictureDescription(window_.picture(box)) != before;
    if (game::isBoardCell(box)) {
        ++pending_.boardCellWrites;
        auto& cells = pending_.boardCells;
        if (changed && std::find(cells.begin(), cells.end(), box.id.index) == cells.end()) {
            cells.push_back(box.id.index);
        }
        // A puzzle set again as it stands changes nothing, and is told all the same.
        if (changed || pending_.boardCellWrites > 1) {
            tellLater();
        }
    } else if (box == game::SelectionBox && changed) {
        pending_.selection = true;
        tellLater();
    }
}

bool Announcements::visible(game::PictureBoxId box) const {
    return window_.visible(box);
}

void Announcements::setVisible(game::PictureBoxId box, bool visible) {
    const bool before = window_.visible(box);
    window_.setVisible(box, visible);
    if (game::isAnswerCell(box) && visible != before) {
        pending_.answerShown = visible;
        tellLater();
    }
}

std::string Announcements::text(game::TextBoxId box) const {
    return window_.text(box);
}

void Announcements::setText(game::TextBoxId box, std::string_view text) {
    const std::string before = window_.text(box);
    window_.setText(box, text);
    if (window_.text(box) == before) {
        return;
    }
    if (box == game::MissCountBox) {
        pending_.missCount = true;
    } else if (box == game::PuzzleNumberBox) {
        pending_.puzzleNumber = true;
    } else {
        return;
    }
    tellLater();
}

std::string Announcements::caption(game::LabelId label) const {
    return window_.caption(label);
}

void Announcements::setCaption(game::LabelId label, std::string_view caption) {
    const std::string before = window_.caption(label);
    window_.setCaption(label, caption);
    if (label == game::MessageLine && window_.caption(label) != before) {
        pending_.messageLine = true;
        tellLater();
    }
}

int Announcements::interval(game::TimerId timer) const {
    return window_.interval(timer);
}

void Announcements::setInterval(game::TimerId timer, int milliseconds) {
    window_.setInterval(timer, milliseconds);
}

// The bell is heard as it is; the miss it rings for changes the count, which is told.
void Announcements::beep() {
    window_.beep();
}

// A press from the keyboard runs two handlers, and setting a puzzle writes every
// cell: what they change is told once, after the input, as one sentence.
void Announcements::tellLater() {
    if (!tellTimer_.isActive()) {
        tellTimer_.start();
    }
}

void Announcements::tell() {
    const QString sentence = announcementOf(pending_, window_);
    pending_ = {};
    if (sentence.isEmpty()) {
        return;
    }
    if (notification_ == nullptr) {
        notification_ = new AccessibleNotification(parentWindow_);
    }
    notification_->tell(sentence);
    Q_EMIT announced(sentence);
}

} // namespace window
