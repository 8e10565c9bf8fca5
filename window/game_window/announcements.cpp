// Telling screen readers what each input changed, through the notification that carries it.
#include "window/game_window/announcements.h"

#include "window/game_window/change_sentence.h"

namespace window {

Announcements::Announcements(const game::WindowState& state, QWidget* parentWindow)
    : state_(state), parentWindow_(parentWindow) {
    tellTimer_.setSingleShot(true);
    tellTimer_.setInterval(0);
    connect(&tellTimer_, &QTimer::timeout, this, &Announcements::tellChanges);
}

// A key on a tile runs two handlers, its press and its click: what they change
// together is told once, after the input.
void Announcements::beforeHandler(game::ControlId control) {
    if (!before_) {
        before_ = sceneOf(state_);
        tellTimer_.start();
    }
    puzzleSet_ = puzzleSet_ || control == game::SetButton;
}

void Announcements::tellChanges() {
    const QString sentence = changeSentence(*before_, sceneOf(state_), puzzleSet_);
    before_.reset();
    puzzleSet_ = false;
    if (!sentence.isEmpty()) {
        tell(sentence);
    }
}

void Announcements::tell(const QString& sentence) {
    if (notification_ == nullptr) {
        notification_ = new AccessibleNotification(parentWindow_);
    }
    notification_->tell(sentence);
    Q_EMIT announced(sentence);
}

} // namespace window
