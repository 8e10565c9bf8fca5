// The answer view and the puzzle-number stepper: the Click handlers of Command2 to Command4.
#include "game/game.h"
#include "game/numbers.h"

namespace game {

namespace {

constexpr std::int16_t LowestNumber = 1;
constexpr std::int16_t HighestNumber = 100;

// A text that is no number counts as 0, so either arrow then writes "1".
double puzzleNumber(const Form& form) {
    return NumberFromText(form.ui.text(Text1)).value_or(0.0);
}

} // namespace

// All sixteen answer cells are shown and hidden together, so one stands for all.
void Command2_Click(Form& form) {
    const bool show = !form.ui.visible(Picture3(1));
    for (int i = 0; i < CellCount; ++i) {
        form.ui.setVisible(Picture3(i), show);
    }
}

void Command3_Click(Form& form) {
    const double n = puzzleNumber(form);
    form.ui.setText(Text1, n >= HighestNumber ? IntegerText(HighestNumber) : DecimalText(n + 1));
}

void Command4_Click(Form& form) {
    const double n = puzzleNumber(form);
    form.ui.setText(Text1, n <= LowestNumber ? IntegerText(LowestNumber) : DecimalText(n - 1));
}

} // namespace game
