// The window's widgets as the view of the game's state, and the one registry of those widgets.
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

// The widget behind a control, by the control's kind.
using ControlWidget = std::variant<PictureBox*, QLineEdit*, Label*, QPushButton*, QTimer*>;

// Each control's widget, by id. Every write of the game's is applied to its
// widget as it is made; nothing of the game's state is read back from them.
class QtView final : public game::View {
public:
    // The platform decides how the bell sounds.
    explicit QtView(const QString& platformName) : bell_(platformName) {}

    // Registers a control's widget.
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

    void showBackColor(game::PictureBoxId box, game::Colour colour) override;
    void showPicture(game::PictureBoxId box, const game::Picture& picture) override;
    void showVisible(game::PictureBoxId box, bool visible) override;
    void showText(game::TextBoxId box, std::string_view text) override;
    void showCaption(game::LabelId label, std::string_view caption) override;
    void showInterval(game::TimerId timer, int milliseconds) override;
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
