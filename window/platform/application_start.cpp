// What the player hears when Qt cannot start its platform, and the application made without
// options.
#include "window/platform/application_start.h"

#include "window/look/conversions.h"

#include <QRegularExpression>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace window {

namespace {

constexpr const char* NoDisplay = "画面がありません。デスクトップの中から起動してください。\n"
                                  "No display: start the game from a desktop session.\n";

bool displayNamed() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
           std::getenv("QT_QPA_PLATFORM") != nullptr;
}

// What Qt's plugin loader says while it starts, before it gives up: the
// platform plugins it looked for and did not find, and whether one it found
// failed to start, as it does when its display is not there.
QStringList platformsNotFound;
bool foundPlatformFailed = false;
// Whether the platform that failed said its display is not there: a plugin that could not be
// loaded at all (too little memory, say) says nothing of the kind, and no display is not the
// reason then.
bool displayMissing = false;

void notePlatformFailure(const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("could not connect to display")) ||
        message.contains(QLatin1String("Failed to create wl_display"))) {
        displayMissing = true;
    }
    if (context.category == nullptr || qstrcmp(context.category, "qt.qpa.plugin") != 0) {
        return;
    }
    static const QRegularExpression failure(
        QStringLiteral(R"re(Could not (find|load) the Qt platform plugin "([^"]+)")re"));
    if (const QRegularExpressionMatch match = failure.match(message); match.hasMatch()) {
        if (match.captured(1) == QLatin1String("find")) {
            platformsNotFound.append(match.captured(2));
        } else {
            foundPlatformFailed = true;
        }
    }
}

// Debian ships the Wayland plugins apart from the rest of Qt's.
std::string pluginNotInstalled(const QString& name) {
    const std::string plugin = toUtf8(name);
    std::string text = "Qt の画面プラグイン「" + plugin + "」がありません。";
    if (name == QLatin1String("wayland") || name == QLatin1String("wayland-egl")) {
        return text + "qt6-wayland パッケージを入れてください。\nThe Qt platform plugin \"" +
               plugin + "\" is not installed: install the Debian package qt6-wayland.\n";
    }
    return text + "\nThe Qt platform plugin \"" + plugin + "\" is not installed.\n";
}

// Qt aborts when it cannot start a platform; while the application starts,
// that is the player's problem to hear about plainly, not a crash.
QtMessageHandler qtHandler = nullptr;

void startingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        for (const QString& name : platformsNotFound) {
            std::fputs(pluginNotInstalled(name).c_str(), stderr);
        }
        if ((foundPlatformFailed || platformsNotFound.isEmpty()) && displayMissing) {
            std::fputs(NoDisplay, stderr);
        }
        std::_Exit(EXIT_FAILURE);
    }
    notePlatformFailure(context, message);
    if (qtHandler != nullptr) {
        qtHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

// The kernel signals a write to a pipe with no reader as sent by the writing process itself.
void onBrokenPipe(int /*signal*/, siginfo_t* info, void* /*context*/) {
    if (info->si_code == SI_USER && info->si_pid == ::getpid()) {
        return;
    }
    // Sent from outside: the default, which ends the program, once this handler returns.
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
}

} // namespace

void openStandardStreams() {
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) {
            // The lowest free descriptor: this one, as those below it are open.
            (void)::open("/dev/null", O_RDWR);
        }
    }
}

void surviveBrokenPipes() {
    struct sigaction action {};
    action.sa_sigaction = onBrokenPipe;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGPIPE, &action, nullptr);
}

std::unique_ptr<QApplication> startApplication(char** argv) {
    if (!displayNamed()) {
        std::fputs(NoDisplay, stderr);
        return nullptr;
    }
    // The application keeps these for its whole life.
    static int argc = 1;
    static std::array<char*, 2> programName{argv[0], nullptr};
    qtHandler = qInstallMessageHandler(startingHandler);
    auto app = std::make_unique<QApplication>(argc, programName.data());
    qInstallMessageHandler(qtHandler);
    return app;
}

} // namespace window
