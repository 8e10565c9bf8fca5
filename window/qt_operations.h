// The game's operations on the real widgets of the window.
#pragma once

#include "window/bell.h"
#include "window/label.h"
#include "game/operations.h"
#include "window/picture_box.h"

#include <QLineEdit>
#include <QTimer>

#include <map>

namespace window {

// Each control the game touches, by name; every read and write goes straight
// to the widget, so what the game reads is what the player sees.
class QtOperations final : public game::Operations {
public:
    explicit QtOperations(const QString& platformName) : bell_(platformName) {}

    void addPictureBox(game::ControlId id, PictureBox* box) { pictureBoxes_[id] = box; }
    void addTextBox(game::ControlId id, QLineEdit* edit) { textBoxes_[id] = edit; }
    void addLabel(game::ControlId id, Label* label) { labels_[id] = label; }
    void addTimer(game::ControlId id, QTimer* timer, int interval);

    [[nodiscard]] game::Colour backColor(game::ControlId id) const override;
    void setBackColor(game::ControlId id, game::Colour colour) override;
    [[nodiscard]] game::Picture picture(game::ControlId id) const override;
    void setPicture(game::ControlId id, game::Picture picture) override;
    [[nodiscard]] bool visible(game::ControlId id) const override;
    void setVisible(game::ControlId id, bool visible) override;
    [[nodiscard]] std::string text(game::ControlId id) const override;
    void setText(game::ControlId id, std::string_view text) override;
    [[nodiscard]] std::string caption(game::ControlId id) const override;
    void setCaption(game::ControlId id, std::string_view caption) override;
    [[nodiscard]] int interval(game::ControlId id) const override;
    void setInterval(game::ControlId id, int milliseconds) override;
    void beep() override;

    // How often the game has beeped, and how.
    [[nodiscard]] int beeps() const { return bell_.rings(); }
    [[nodiscard]] const Bell& bell() const { return bell_; }

private:
    struct Timer {
        QTimer* timer = nullptr;
        int interval = 0;
    };

    // The entry of a control in one of the maps below; a control the window
    // lacks is a fault of the caller's.
    template <typename Map> static auto& find(Map& controls, game::ControlId id);

    std::map<game::ControlId, PictureBox*> pictureBoxes_;
    std::map<game::ControlId, QLineEdit*> textBoxes_;
    std::map<game::ControlId, Label*> labels_;
    std::map<game::ControlId, Timer> timers_;
    Bell bell_;
};

} // namespace window
