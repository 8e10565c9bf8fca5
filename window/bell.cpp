// Ringing the bell through Qt or through the sound theme (libcanberra).
#include "window/bell.h"

#include <QApplication>

#include <canberra.h>

namespace window {

BellPath bellPathFor(const QString& platformName) {
    return platformName.startsWith(QLatin1String("wayland")) ? BellPath::SoundTheme
                                                             : BellPath::PlatformBell;
}

// One libcanberra context for the life of the window; made on the first ring,
// so that a game that never beeps never opens the sound system.
class Bell::SoundTheme {
public:
    SoundTheme() = default;
    SoundTheme(const SoundTheme&) = delete;
    SoundTheme& operator=(const SoundTheme&) = delete;
    SoundTheme(SoundTheme&&) = delete;
    SoundTheme& operator=(SoundTheme&&) = delete;
    ~SoundTheme() {
        if (context_ != nullptr) {
            ca_context_destroy(context_);
        }
    }

    void play() {
        if (context_ == nullptr && ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return;
        }
        // The error of a machine without sound is no concern of the game's.
        (void)ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell-window-system",
                              CA_PROP_EVENT_DESCRIPTION, "miss", nullptr);
    }

private:
    ca_context* context_ = nullptr;
};

Bell::Bell(const QString& platformName) : path_(bellPathFor(platformName)) {
    if (path_ == BellPath::SoundTheme) {
        soundTheme_ = std::make_unique<SoundTheme>();
    }
}

Bell::~Bell() = default;

void Bell::ring() {
    ++rings_;
    if (soundTheme_) {
        soundTheme_->play();
    } else {
        QApplication::beep();
    }
}

} // namespace window
