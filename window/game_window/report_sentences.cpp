// Building the report keys' sentences from the scene a player sees.
#include "window/game_window/report_sentences.h"

#include "game/board_lines.h"
#include "game/spoken_words.h"
#include "window/look/conversions.h"

#include <QStringList>

#include <algorithm>
#include <string_view>

namespace window {

namespace spoken = game::spoken;

namespace {

// Puts the two spoken reports together from a Scene and the fixed phrases of game::spoken.
// linesSentence() names the cell and appends one lineSentence() for each line that
// game::linesThrough() gives, while standingSentence() reads out three boxes and then the number
// of empty cells. What they say of the game comes from the Scene passed in, so a report describes
// the moment at which that Scene was taken.
QString words(std::string_view text) {
    return toQString(text);
}

// "1行は ヤマセミ、空き、フクロウ、空き。まだ タカ、カワセミ。"
QString lineSentence(const Scene& scene, const game::BoardLine& line) {
    // sceneOf() fills the answer array only while the answer is shown, so the flag has to choose
    // between the two.
    const auto& shown = scene.answerShown ? scene.answer : scene.board;
    QStringList birds;
    for (const int cell : line.cells) {
        birds.append(shown.at(cell));
    }
    QStringList missing;
    // Follows the order of the tiles, not of the board. In the example above the row holds ヤマセミ
    // and フクロウ, which leaves タカ and カワセミ to name.
    for (const QString& bird : scene.tiles) {
        if (!birds.contains(bird)) {
            missing.append(bird);
        }
    }
    const QString separator = words(spoken::ListSeparator);
    const QString lacking =
        missing.isEmpty()
            ? words(spoken::LineComplete)
            : words(spoken::StillLacking) + missing.join(separator) + words(spoken::FullStop);
    return toQString(spoken::lineName(line)) + words(spoken::LineHolds) + birds.join(separator) +
           words(spoken::FullStop) + lacking;
}

} // namespace

QString linesSentence(const Scene& scene, int cell) {
    QString sentence = toQString(spoken::cellPlace(cell)) + words(spoken::FullStop);
    for (const game::BoardLine& line : game::linesThrough(cell)) {
        sentence += lineSentence(scene, line);
    }
    return sentence;
}

QString standingSentence(const Scene& scene) {
    // A box the game has not written yet holds nothing to read.
    const auto told = [](game::ControlId id, const QString& content) {
        // A miss count of "2" becomes "お手つき回数 2。".
        return toQString(spoken::controlName(id)) + words(spoken::NameSeparator) +
               (content.isEmpty() ? words(spoken::NothingInIt) : content) + words(spoken::FullStop);
    };
    QString sentence = told(game::SelectionBox, scene.selection) +
                       told(game::MissCountBox, scene.missCount) + told(game::TimeBox, scene.time);
    if (scene.answerShown) {
        return sentence + words(spoken::AnswerIsShown);
    }
    // Cells are compared by their words, so the count relies on an empty cell being described with
    // exactly the NoPicture phrase.
    const auto empty = std::count(scene.board.begin(), scene.board.end(), words(spoken::NoPicture));
    return sentence + toQString(spoken::emptyCellsLeft(static_cast<int>(empty)));
}

} // namespace window
