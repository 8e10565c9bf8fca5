// The beep of a miss and a win: the platform's bell, or the desktop's sound theme where that bell
// is silent.
#pragma once

#include <QString>

#include <memory>

namespace window {

enum class BellPath { PlatformBell, SoundTheme };

// On Wayland the platform bell does nothing, so the bell event of the
// freedesktop sound theme is played instead; elsewhere the platform bell rings.
BellPath bellPathFor(const QString& platformName);

class Bell {
public:
    explicit Bell(const QString& platformName);
    Bell(const Bell&) = delete;
    Bell& operator=(const Bell&) = delete;
    Bell(Bell&&) = delete;
    Bell& operator=(Bell&&) = delete;
    ~Bell();

    // Returns at once; a machine without sound just stays silent. Where the
    // sound theme's library is not installed, the platform bell rings instead.
    void ring();

    [[nodiscard]] BellPath path() const { return path_; }
    // How often the bell has rung, by whichever path: the sound leaves no trace to test.
    [[nodiscard]] int rings() const { return rings_; }

private:
    class SoundTheme;

    BellPath path_;
    std::unique_ptr<SoundTheme> soundTheme_;
    int rings_ = 0;
};

} // namespace window
