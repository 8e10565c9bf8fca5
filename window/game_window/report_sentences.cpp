// Building the report keys' sentences from the scene a player sees.
#include "window/game_window/report_sentences.h"

#include "window/game_window/accessibility.h"
#include "window/game_window/board_table.h"
#include "window/widgets/picture_names.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace window {

namespace {

struct Line {
    QString name;
    std::array<int, game::BoardSide> cells;
};

// The lines through a cell: its row and its column, then the diagonal from the
// top left and the one from the top right, where it lies on them.
std::vector<Line> linesThrough(int cell) {
    const int row = cell / game::BoardSide;
    const int column = cell % game::BoardSide;
    std::vector<Line> lines;
    Line across{rowName(row), {}};
    Line down{columnName(column), {}};
    Line falling{QStringLiteral("右下がりの斜め"), {}};
    Line rising{QStringLiteral("左下がりの斜め"), {}};
    for (int i = 0; i < game::BoardSide; ++i) {
        across.cells.at(i) = row * game::BoardSide + i;
        down.cells.at(i) = i * game::BoardSide + column;
        falling.cells.at(i) = i * game::BoardSide + i;
        rising.cells.at(i) = i * game::BoardSide + (game::BoardSide - 1 - i);
    }
    lines.push_back(across);
    lines.push_back(down);
    if (row == column) {
        lines.push_back(falling);
    }
    if (row + column == game::BoardSide - 1) {
        lines.push_back(rising);
    }
    return lines;
}

// "1行は ヤマセミ、空き、フクロウ、空き。まだ タカ、カワセミ。"
QString lineSentence(const Scene& scene, const Line& line) {
    const auto& shown = scene.answerShown ? scene.answer : scene.board;
    QStringList birds;
    for (const int cell : line.cells) {
        birds.append(shown.at(cell));
    }
    QStringList missing;
    for (const QString& bird : scene.tiles) {
        if (!birds.contains(bird)) {
            missing.append(bird);
        }
    }
    const QString lacking =
        missing.isEmpty()
            ? QStringLiteral("そろっています。")
            : QStringLiteral("まだ ") + missing.join(QStringLiteral("、")) + QStringLiteral("。");
    return line.name + QStringLiteral("は ") + birds.join(QStringLiteral("、")) +
           QStringLiteral("。") + lacking;
}

} // namespace

QString linesSentence(const Scene& scene, int cell) {
    QString sentence = cellPlace(cell) + QStringLiteral("。");
    for (const Line& line : linesThrough(cell)) {
        sentence += lineSentence(scene, line);
    }
    return sentence;
}

QString standingSentence(const Scene& scene) {
    // A box the game has not written yet holds nothing to read.
    const auto told = [](game::ControlId id, const QString& content) {
        return accessibleNameOf(id) + QLatin1Char(' ') +
               (content.isEmpty() ? QStringLiteral("なし") : content) + QStringLiteral("。");
    };
    QString sentence = told(game::SelectionBox, scene.selection) +
                       told(game::MissCountBox, scene.missCount) + told(game::TimeBox, scene.time);
    if (scene.answerShown) {
        return sentence + QStringLiteral("解答を表示しています。");
    }
    const auto empty = std::count(scene.board.begin(), scene.board.end(), pictureDescription({}));
    return sentence + QStringLiteral("空きは %1。").arg(empty);
}

} // namespace window
