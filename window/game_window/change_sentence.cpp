// Building the sentence of an input's changes from the scenes before and after it.
#include "window/game_window/change_sentence.h"

#include "window/game_window/accessibility.h"
#include "window/widgets/picture_names.h"

#include <QStringList>

namespace window {

namespace {

const QString FullStop = QStringLiteral("。");

// A part of the sentence, ended as a sentence is.
void addPart(QStringList& parts, QString part) {
    if (part.isEmpty()) {
        return;
    }
    if (!part.endsWith(FullStop)) {
        part += FullStop;
    }
    parts.append(part);
}

// "お手つき回数 1": a control's name and what it now holds.
QString namedContent(game::ControlId id, const QString& content) {
    return accessibleNameOf(id) + QLatin1Char(' ') + content;
}

} // namespace

QString boardSentence(const Scene& scene) {
    const QString empty = pictureDescription({});
    QStringList filled;
    for (int i = 0; i < game::CellCount; ++i) {
        if (scene.board.at(i) != empty) {
            filled.append(namedContent(game::boardCell(i), scene.board.at(i)));
        }
    }
    if (filled.isEmpty()) {
        return QStringLiteral("盤面 ") + empty + FullStop;
    }
    return filled.join(QStringLiteral("、")) + FullStop;
}

QString changeSentence(const Scene& before, const Scene& after, bool puzzleSet) {
    QStringList parts;
    if (puzzleSet) {
        addPart(parts, boardSentence(after));
    } else {
        for (int i = 0; i < game::CellCount; ++i) {
            if (after.board.at(i) != before.board.at(i)) {
                addPart(parts, after.board.at(i));
            }
        }
    }
    if (after.selection != before.selection) {
        addPart(parts, namedContent(game::SelectionBox, after.selection));
    }
    if (after.puzzleNumber != before.puzzleNumber) {
        addPart(parts, namedContent(game::PuzzleNumberBox, after.puzzleNumber));
    }
    if (after.missCount != before.missCount) {
        addPart(parts, namedContent(game::MissCountBox, after.missCount));
    }
    if (after.messageLine != before.messageLine) {
        addPart(parts, after.messageLine);
    }
    if (after.answerShown != before.answerShown && !puzzleSet) {
        addPart(parts, after.answerShown ? QStringLiteral("解答を表示しました")
                                         : QStringLiteral("解答を隠しました"));
    }
    return parts.join(QString());
}

} // namespace window
