// Whether the desktop lets an event sound play: its switches for sounds, read from the desktop
// portal's settings at start and followed as they change.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>

namespace window {

// A switch of the desktop's that silences event sounds when off, by its namespace and key in
// the portal's settings.
struct SoundSwitch {
    const char* space;
    const char* key;
};

// GNOME's event sounds, and its window manager's audible bell: either one off, and GNOME
// plays no bell of its own.
constexpr std::array SoundSwitches{
    SoundSwitch{"org.gnome.desktop.sound", "event-sounds"},
    SoundSwitch{"org.gnome.desktop.wm.preferences", "audible-bell"},
};

// Each switch as found, in the order of SoundSwitches; none where the desktop does not say.
using SwitchStates = std::array<std::optional<bool>, SoundSwitches.size()>;

// Whether the bell may sound: unless a switch that was found is off. Where none was found,
// the bell sounds, as on a desktop without such switches.
bool bellMaySound(const SwitchStates& states);

// A switch's value as the bus carries it: a boolean, in as many variants as the portal wraps
// it in (its older Read wraps it twice). Anything else says nothing.
std::optional<bool> switchState(const QVariant& value);

struct SwitchReading;

// The switches as the portal on the session bus gives them. Asked once, from a thread of its
// own, and each change the portal signals after; nothing here waits on the bus, which may
// be slow, stall or lie. Until the portal has answered, and where none answers, no switch is
// found.
class DesktopSounds : public QObject {
public:
    DesktopSounds();
    DesktopSounds(const DesktopSounds&) = delete;
    DesktopSounds& operator=(const DesktopSounds&) = delete;
    DesktopSounds(DesktopSounds&&) = delete;
    DesktopSounds& operator=(DesktopSounds&&) = delete;
    ~DesktopSounds() override;

    [[nodiscard]] bool bellMaySound() const { return window::bellMaySound(states_); }
    // Whether the first asking is over, answered or not.
    [[nodiscard]] bool asked() const { return asked_; }

protected:
    bool event(QEvent* event) override;

private:
    class Answer;

    void takeAnswer(const SwitchStates& states, bool portalAnswered);
    void takeChange(const QString& space, const QString& key, const QVariant& value);

    std::shared_ptr<SwitchReading> reading_;
    SwitchStates states_{};
    bool asked_ = false;
};

} // namespace window
