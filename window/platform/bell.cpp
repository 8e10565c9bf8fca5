// Ringing the bell through Qt or through the sound theme (libcanberra, opened at the first ring),
// the latter only where the desktop lets event sounds play.
#include "window/platform/bell.h"

#include <QApplication>

#include <canberra.h> // the library's types and names only: it is opened at run time
#include <dlfcn.h>

#include <optional>

namespace window {

namespace {

// The three functions of libcanberra the bell uses.
struct Canberra {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_play) play = nullptr;
};

template <typename Function> Function lookUp(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

// libcanberra and the sound libraries it brings serve only the Wayland bell
// after a miss, so they are not linked, which would load them at every start,
// but opened here, once, on the first ring that needs them. None when the
// library is not installed. It stays loaded: it may have started threads.
const Canberra* canberra() {
    static const std::optional<Canberra> functions = []() -> std::optional<Canberra> {
        void* library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr) {
            return std::nullopt;
        }
        const Canberra found{
            lookUp<decltype(Canberra::create)>(library, "ca_context_create"),
            lookUp<decltype(Canberra::destroy)>(library, "ca_context_destroy"),
            lookUp<decltype(Canberra::play)>(library, "ca_context_play"),
        };
        if (found.create == nullptr || found.destroy == nullptr || found.play == nullptr) {
            dlclose(library);
            return std::nullopt;
        }
        return found;
    }();
    return functions ? &*functions : nullptr;
}

} // namespace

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
            canberra()->destroy(context_);
        }
    }

    // False when libcanberra is not installed, so that nothing was played.
    bool play() {
        const Canberra* library = canberra();
        if (library == nullptr) {
            return false;
        }
        if (context_ == nullptr && library->create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return true;
        }
        // The error of a machine without sound is no concern of the game's.
        (void)library->play(context_, 0, CA_PROP_EVENT_ID, "bell-window-system",
                            CA_PROP_EVENT_DESCRIPTION, "miss", nullptr);
        return true;
    }

private:
    ca_context* context_ = nullptr;
};

Bell::Bell(const QString& platformName) : path_(bellPathFor(platformName)) {
    if (path_ == BellPath::SoundTheme) {
        soundTheme_ = std::make_unique<SoundTheme>();
        desktopSounds_ = std::make_unique<DesktopSounds>();
    }
}

Bell::~Bell() = default;

void Bell::ring() {
    ++rings_;
    // libcanberra plays whatever the desktop's switches say; the desktop's own bell would not.
    if (desktopSounds_ && !desktopSounds_->bellMaySound()) {
        return;
    }
    if (!soundTheme_ || !soundTheme_->play()) {
        QApplication::beep();
    }
}

} // namespace window
