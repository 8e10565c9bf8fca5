// Telling a held key's repeats from new presses, and asking the X server to send them as such.
#include "window/platform/held_keys.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
// xkb.h names a member `explicit`, which C++ reserves.
// NOLINTNEXTLINE(clang-diagnostic-keyword-macro,cppcoreguidelines-macro-usage)
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

namespace window {

namespace {

// Qt's X11 platform has set up XKB on its connection already: the request needs no answer,
// and the window is not kept waiting for one. A server that cannot keeps sending pairs.
void askForDetectableAutoRepeat() {
    // Only the X11 platform: others may offer the X11 interface with no connection behind it.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!QGuiApplication::platformName().startsWith(QLatin1String("xcb")) || x11 == nullptr ||
        x11->connection() == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const xcb_xkb_per_client_flags_cookie_t cookie = xcb_xkb_per_client_flags_unchecked(
        connection, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT,
        XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0);
    xcb_discard_reply(connection, cookie.sequence);
    xcb_flush(connection);
}

} // namespace

HeldKeys::HeldKeys(QObject* parent) : QObject(parent) {
    askForDetectableAutoRepeat();
    QCoreApplication::instance()->installEventFilter(this);
}

bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
    // A key event reaches its window once, and then the controls in it, which may pass it on
    // to the controls around them: it is judged at the window.
    if (!watched->isWindowType()) {
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        // A key let go in another window is never released here.
        down_.clear();
        releasedAt_.clear();
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    auto& key = static_cast<QKeyEvent&>(*event);
    const KeyId id = key.nativeScanCode() != 0
                         ? key.nativeScanCode()
                         : (KeyId{1} << 32U) | static_cast<std::uint32_t>(key.key());
    const std::uint64_t at = key.timestamp();
    if (event->type() == QEvent::KeyRelease) {
        // Qt marks the release of a pair it has found as a repeat too: the key is still down.
        if (!key.isAutoRepeat()) {
            down_.erase(id);
            releasedAt_[id] = at;
        }
        return false;
    }
    const auto released = releasedAt_.find(id);
    const bool repeat = key.isAutoRepeat() || down_.contains(id) ||
                        (released != releasedAt_.end() && at != 0 && released->second == at);
    down_.insert(id);
    if (released != releasedAt_.end()) {
        releasedAt_.erase(released);
    }
    if (!repeat || key.isAutoRepeat()) {
        return false;
    }
    QKeyEvent marked(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                     key.nativeVirtualKey(), key.nativeModifiers(), key.text(), true, key.count(),
                     key.device());
    marked.setTimestamp(at);
    QCoreApplication::sendEvent(watched, &marked);
    key.setAccepted(marked.isAccepted());
    return true;
}

} // namespace window
