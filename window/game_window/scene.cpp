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
    // The answer cells are shown and hidden all together.
    scene.answerShown = window.visible(game::answerCell(0));
    if (scene.answerShown) {
        for (int i = 0; i < game::CellCount; ++i) {
            scene.answer.at(i) = pictureDescription(window.picture(game::answerCell(i)));
        }
    }
    for (int t = 0; t < game::TileCount; ++t) {
        scene.tiles.at(t) = pictureDescription(window.picture(game::tile(t)));
    }
    scene.selection = pictureDescription(window.picture(game::SelectionBox));
    scene.puzzleNumber = toQString(window.text(game::PuzzleNumberBox));
    scene.missCount = toQString(window.text(game::MissCountBox));
    scene.time = toQString(window.text(game::TimeBox));
    scene.messageLine = toQString(window.caption(game::MessageLine));
    return scene;
}

} // namespace window
