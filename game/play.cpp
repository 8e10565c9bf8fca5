// Choosing a piece and placing it: the handlers of the tiles and the board cells.
#include "game/clock.h"
#include "game/game.h"
#include "game/messages.h"
#include "game/numbers.h"

namespace game {

void Picture2_MouseDown(Form& form, int Index) {
    form.SelectedTile = static_cast<std::int16_t>(Index);
}

// The tile copied is the one last pressed, not the one clicked: a press always
// comes first, so the two agree.
void Picture2_Click(Form& form, int /*Index*/) {
    Operations& ui = form.ui;
    ui.setBackColor(Picture2(SelectionBox), ui.backColor(Picture2(form.SelectedTile)));
    ui.setPicture(Picture2(SelectionBox), ui.picture(Picture2(form.SelectedTile)));
}

namespace {

// Every set-up paints all sixteen cells, each a tile's colour or EmptyGrey, so a
// cell still in the layout's default colour means no puzzle was ever loaded.
bool noPuzzleLoaded(const Form& form, int cell) {
    return form.ui.backColor(Picture1(cell)) == DefaultColour;
}

void placeOrMiss(Form& form, int cell) {
    Operations& ui = form.ui;
    const Colour chosen = ui.backColor(Picture2(SelectionBox));
    const bool isAnswer = ui.backColor(Picture3(cell)) == chosen;
    const bool isEmpty = ui.backColor(Picture1(cell)) == EmptyGrey;
    if (isAnswer && isEmpty) {
        ui.setBackColor(Picture1(cell), chosen);
        ui.setPicture(Picture1(cell), ui.picture(Picture2(SelectionBox)));
    } else {
        ui.beep();
        ++form.MissCount;
        ui.setText(Text2, IntegerText(form.MissCount));
    }
    if (form.MissCount >= MissLimit) {
        ui.setCaption(Label3, FailureMessage);
        ui.setInterval(Timer1, 0);
        ui.setText(Text3, "");
    }
}

std::int16_t countEmptyCells(const Form& form) {
    std::int16_t count = 0;
    for (int i = 0; i < CellCount; ++i) {
        if (form.ui.backColor(Picture1(i)) == EmptyGrey) {
            ++count;
        }
    }
    return count;
}

} // namespace

void Picture1_Click(Form& form, int Index) {
    if (noPuzzleLoaded(form, Index)) {
        return;
    }
    Operations& ui = form.ui;
    ui.setText(Text2, IntegerText(form.MissCount));
    ui.setText(Text3, form.TimeText);
    if (form.MissCount < MissLimit) {
        placeOrMiss(form, Index);
    }
    form.EmptyCount = countEmptyCells(form);
    if (form.EmptyCount != 0) {
        return;
    }
    form.TimeText = FormatTime(form.ElapsedSeconds);
    ui.setCaption(Label3, SuccessMessage(form.TimeText));
    ui.setInterval(Timer1, 0);
    ui.setText(Text3, "");
    ui.beep();
}

} // namespace game
