// Reading the scene a player sees off the window's state.
#include "window/game_window/scene.h"

#include "game/spoken_words.h"
#include "window/look/conversions.h"

namespace window {

namespace {

// Copies the window's state into a Scene of plain strings, with pictures turned into their
// descriptions by birdOf() and texts into QStrings. The result keeps no link to the state, so a
// scene taken earlier stays as it was when the game moves on.
QString birdOf(const game::WindowState& state, game::PictureBoxId box) {
    return toQString(game::spoken::pictureDescription(state.picture(box)));
}

} // namespace

Scene sceneOf(const game::WindowState& state) {
    Scene scene;
    for (int i = 0; i < game::CellCount; ++i) {
        scene.board.at(i) = birdOf(state, game::boardCell(i));
    }
    scene.answerShown = state.answerShown();
    // Otherwise the answer strings stay empty, so two scenes do not differ by an answer that is
    // still hidden.
    if (scene.answerShown) {
        for (int i = 0; i < game::CellCount; ++i) {
            scene.answer.at(i) = birdOf(state, game::answerCell(i));
        }
    }
    for (int t = 0; t < game::TileCount; ++t) {
        scene.tiles.at(t) = birdOf(state, game::tile(t));
    }
    scene.selection = birdOf(state, game::SelectionBox);
    scene.puzzleNumber = toQString(state.text(game::PuzzleNumberBox));
    scene.missCount = toQString(state.text(game::MissCountBox));
    scene.time = toQString(state.text(game::TimeBox));
    scene.messageLine = toQString(state.caption(game::MessageLine));
    return scene;
}

} // namespace window
