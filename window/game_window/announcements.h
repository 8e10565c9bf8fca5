// What a screen reader is told of the game's changes to the window, wherever the focus is.
#pragma once

#include "game/operations.h"
#include "window/widgets/notification.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

namespace window {

// The game's operations, passed on to the window's own, that note what each write
// changes that a player sees. Once the handlers run for one input are done, the
// changes are told in one sentence through an accessible notification that never
// shows on the screen: a screen reader speaks a notification whatever has the
// focus, where it speaks a change to another control only while that control has
// the focus. The sentence tells the piece placed on a cell ("ヤマセミ。"), or a
// board set anew as the cells that hold a piece, whatever changed on it; the
// selection, the puzzle number, the miss count and the message line each with its
// new content; and the answer shown or hidden, unless the board was set anew with
// it. The clock's tick is not told: the time box reads it to whoever moves there.
class Announcements final : public QObject, public game::Operations {
    Q_OBJECT

public:
    // The notification is made inside the window when it is first needed, after
    // the controls, so that it takes no part in building the window.
    Announcements(game::Operations& window, QWidget* parentWindow);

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

    // The accessible notification; none before the first announcement.
    [[nodiscard]] AccessibleNotification* notification() const { return notification_; }

Q_SIGNALS:
    // A sentence has just been told to screen readers.
    void announced(const QString& sentence);

public:
    // What the writes made for one input changed that a player sees.
    struct Changes {
        // How many writes went to the board's cells: setting a puzzle writes every
        // cell, a placement one.
        int boardCellWrites = 0;
        // The board cells whose piece changed, each once, in the order written.
        std::vector<int> boardCells;
        bool selection = false;
        bool puzzleNumber = false;
        bool missCount = false;
        bool messageLine = false;
        // Whether the answer is now shown, where it was shown or hidden.
        std::optional<bool> answerShown;
    };

private:
    // Tells the changes once the handlers of the input being handled are done.
    void tellLater();
    void tell();

    game::Operations& window_;
    QWidget* parentWindow_;
    AccessibleNotification* notification_ = nullptr;
    Changes pending_;
    // Runs out once the events already waiting, the rest of the input, are handled.
    QTimer tellTimer_;
};

} // namespace window
