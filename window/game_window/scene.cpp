// Reading the scene a player sees off the window's state.
#include "window/game_window/scene.h"

#include "window/look/conversions.h"
#include "game/spoken_words.h"

namespace window {

Scene sceneOf(const game::WindowState& state) {
    Scene scene;
    for (int i = 0; i < game::CellCount; ++i) {
        scene.board.at(i) = toQString(game::spoken::pictureDescription(state.picture(game::boardCell(i))));
    }
    scene.answerShown = state.answerShown();
    if (scene.answerShown) {
        for (int i = 0; i < game::CellCount; ++i) {
            scene.answer.at(i) = toQString(game::spoken::pictureDescription(state.picture(game::answerCell(i))));
        }
    }
    for (int t = 0; t < game::TileCount; ++t) {
        scene.tiles.at(t) = toQString(game::spoken::pictureDescription(state.picture(game::tile(t))));
    }
    scene.selection = toQString(game::spoken::pictureDescription(state.picture(game::SelectionBox)));
    scene.puzzleNumber = toQString(state.text(game::PuzzleNumberBox));
    scene.missCount = toQString(state.text(game::MissCountBox));
    scene.time = toQString(state.text(game::TimeBox));
    scene.messageLine = toQString(state.caption(game::MessageLine));
    return scene;
}

} // namespace window
