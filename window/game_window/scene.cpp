// Reading the scene a player sees off the window's controls.
#include "window/game_window/scene.h"

#include "window/look/conversions.h"
#include "window/widgets/picture_names.h"

namespace window {

Scene sceneOf(const game::Operations& window) {
    Scene scene;
    for (int i = 0; i < game::CellCount; ++i) {
        scene.board.at(i) = pictureDescription(window.picture(game::boardCell(i)));
    }
    scene.selection = pictureDescription(window.picture(game::SelectionBox));
    scene.puzzleNumber = toQString(window.text(game::PuzzleNumberBox));
    scene.missCount = toQString(window.text(game::MissCountBox));
    scene.messageLine = toQString(window.caption(game::MessageLine));
    // The answer cells are shown and hidden all together.
    scene.answerShown = window.visible(game::answerCell(0));
    return scene;
}

} // namespace window
