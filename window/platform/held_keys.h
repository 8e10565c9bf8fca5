// A key held down is one press and its repeats, however the display sends the repeats.
#pragma once

#include <QObject>

#include <cstdint>
#include <map>
#include <set>

namespace window {

// Watches the keys that reach the application's windows, before any control sees them, and
// marks every repeat of a held key as auto-repeated, so that a control that acts once per press
// (QKeyEvent::isAutoRepeat()) acts once however long the key is held.
//
// Qt marks the repeats it makes itself (Wayland), but on X11 the server's own repeats come as a
// release and a press with one timestamp, which Qt's X11 platform marks only when it finds the
// press already queued behind the release; now and then it has not arrived yet, and the press
// counts as new. So on X11 the server is asked for detectable auto-repeat, where a held key
// sends presses alone and its release only once let go; and a press counts as a repeat wherever
// its key is still down, or was released at the very moment of the press.
class HeldKeys final : public QObject {
public:
    // Watches every window of the application for as long as this object, a child of
    // `parent`, lives.
    explicit HeldKeys(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A key as the keyboard knows it: its scan code, or Qt's key where the platform gives none.
    using KeyId = std::uint64_t;

    std::set<KeyId> down_;
    std::map<KeyId, std::uint64_t> releasedAt_; // the timestamp of each key's last release
};

} // namespace window
