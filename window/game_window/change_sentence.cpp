// Building the sentence of an input's changes from the scenes before and after it.
#include "window/game_window/change_sentence.h"

#include "game/spoken_words.h"
#include "window/look/conversions.h"

#include <QStringList>

namespace window {

namespace {

namespace spoken = game::spoken;

const QString FullStop = toQString(spoken::FullStop);

// A part of the sentence, ended as a sentence is.
void addPart(QStringList& parts, QString part) {
    // A message line that has been cleared arrives here as an empty string; without this return it
    // would be told as a lone full stop.
    if (part.isEmpty()) {
        return;
    }
    // The text of boardSentence already ends with the stop, which must not be doubled; a bare
    // "ヤマセミ" becomes "ヤマセミ。".
    if (!part.endsWith(FullStop)) {
        part += FullStop;
    }
    parts.append(part);
}

// "お手つき回数 1": a control's name and what it now holds.
QString namedContent(game::ControlId id, const QString& content) {
    return toQString(spoken::controlName(id)) + toQString(spoken::NameSeparator) + content;
}

} // namespace

QString boardSentence(const Scene& scene) {
    const QString empty = toQString(spoken::NoPicture);
    QStringList filled;
    for (int i = 0; i < game::CellCount; ++i) {
        // An empty cell holds the NoPicture words rather than an empty string, so the test is
        // against those words.
        if (scene.board.at(i) != empty) {
            filled.append(namedContent(game::boardCell(i), scene.board.at(i)));
        }
    }
    if (filled.isEmpty()) {
        return toQString(spoken::Board) + toQString(spoken::NameSeparator) + empty + FullStop;
    }
    return filled.join(toQString(spoken::ListSeparator)) + FullStop;
}

QString changeSentence(const Scene& before, const Scene& after, bool puzzleSet) {
    QStringList parts;
    if (puzzleSet) {
        addPart(parts, boardSentence(after));
    } else {
        // Only the new content is told, without the cell's name; a cell that lost its piece is
        // told as "空き。".
        for (int i = 0; i < game::CellCount; ++i) {
            if (after.board.at(i) != before.board.at(i)) {
                addPart(parts, after.board.at(i));
            }
        }
    }
    // From here on the order of the checks is the order in which the parts are spoken.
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
        addPart(parts,
                toQString(after.answerShown ? spoken::AnswerShownNow : spoken::AnswerHiddenNow));
    }
    // Each part carries its own full stop, so no separator is needed: a placed piece and a new
    // miss count give "ヤマセミ。お手つき回数 1。".
    return parts.join(QString());
}

} // namespace window
