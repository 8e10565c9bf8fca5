// The beep of a miss and a win: the platform's bell, or the desktop's sound theme where that bell
// is silent, as far as the desktop lets event sounds play.
#pragma once

#include "window/platform/desktop_sounds.h"

#include <QString>

#include <memory>

namespace window {

enum class BellPath { PlatformBell, SoundTheme };

// On Wayland the platform bell does nothing, so the bell event of the
// freedesktop sound theme is played instead; elsewhere the platform bell rings, and
// the window manager sounds it or not as the desktop is set.
BellPath bellPathFor(const QString& platformName);

class Bell {
public:
    explicit Bell(const QString& platformName);
    Bell(const Bell&) = delete;
    Bell& operator=(const Bell&) = delete;
    Bell(Bell&&) = delete;
    Bell& operator=(Bell&&) = delete;
    ~Bell();

    // Returns at once; a machine without sound just stays silent. The sound theme's bell
    // sounds only where the desktop's switches let event sounds play (DesktopSounds), and
    // where its library is not installed, the platform bell rings instead.
    void ring();

    [[nodiscard]] BellPath path() const { return path_; }
    // How often the bell has rung, by whichever path: the sound leaves no trace to test.
    [[nodiscard]] int rings() const { return rings_; }
    // The desktop's switches the sound theme's bell follows; none for the platform bell.
    [[nodiscard]] const DesktopSounds* desktopSounds() const { return desktopSounds_.get(); }

private:
    class SoundTheme;

    BellPath path_;
    std::unique_ptr<SoundTheme> soundTheme_;
    std::unique_ptr<DesktopSounds> desktopSounds_;
    int rings_ = 0;
};

} // namespace window
