// The game's operations on the real widgets of the window, and the one registry of those widgets.
#pragma once

#include "game/controls.h"
#include "game/operations.h"
#include "window/platform/bell.h"
#include "window/widgets/label.h"
#include "window/widgets/picture_box.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <map>
#include <variant>

namespace window {

// A timer and the interval the game last gave it: a stopped QTimer forgets it.
struct ClockTimer {
    QTimer* timer = nullptr;
    int interval = 0;
};

// The widget behind a control, by the control's kind.
using ControlWidget = std::variant<PictureBox*, QLineEdit*, Label*, QPushButton*, ClockTimer>;

// Each control of the window, by id; every read and write goes straight to the
// widget, so what the game reads is what the player sees.
class QtOperations final : public game::Operations {
public:
    explicit QtOperations(const QString& platformName) : bell_(platformName) {}

    // Registers a control's widget; a timer starts with the layout's interval.
    void add(game::ControlId id, ControlWidget widget);

    // The entry of a control; a control the window lacks is a fault of the caller's.
    [[nodiscard]] const ControlWidget& entry(game::ControlId id) const;
    // The widget of a control; none for the clock and the window itself.
    [[nodiscard]] QWidget* widget(game::ControlId id) const;
    [[nodiscard]] PictureBox* pictureBox(game::PictureBoxId box) const;
    [[nodiscard]] QLineEdit* textBox(game::TextBoxId box) const;
    [[nodiscard]] Label* label(game::LabelId label) const;
    [[nodiscard]] QPushButton* button(game::ButtonId button) const;
    [[nodiscard]] QTimer* timer(game::TimerId timer) const;

    [[nodiscard]] game::Colour backColor(game::PictureBoxId box) const override;
    void setBackColor(game::PictureBoxId box, game::Colour colour) override;
    [[nodiscard]] game::Picture picture(game::PictureBoxId box) const override;
    void setPicture(game::PictureBoxId box, game::Picture picture) override;
    [[nodiscard]] bool visible(game::PictureBoxId box) const override;
    void setVisible(game::PictureBoxId box, bool visible) override;
    [[nodiscard]] std::string text(game::TextBoxId box) const override;
    void setText(game::TextBoxId box, std::string_view text) override;
    [[nodiscard]] std::string caption(game::LabelId label) const override;
    void setCaption(game::LabelId label, std::string_view caption) override;
    [[nodiscard]] int interval(game::TimerId timer) const override;
    void setInterval(game::TimerId timer, int milliseconds) override;
    void beep() override;

    // How often the game has beeped, and how.
    [[nodiscard]] int beeps() const { return bell_.rings(); }
    [[nodiscard]] const Bell& bell() const { return bell_; }

private:
    template <typename Widget> [[nodiscard]] Widget get(game::ControlId id) const;

    std::map<game::ControlId, ControlWidget> controls_;
    Bell bell_;
};

} // namespace window
