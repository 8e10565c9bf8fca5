// Asking a D-Bus bus over a local socket whether it answers.
#include "window/platform/bus_probe.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>

namespace window {

namespace {

using Clock = std::chrono::steady_clock;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// D-Bus writes bytes outside a small set as %XX.
std::optional<std::string> unescaped(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            text += value[i];
            continue;
        }
        if (i + 2 >= value.size() || hexDigit(value[i + 1]) < 0 || hexDigit(value[i + 2]) < 0) {
            return std::nullopt;
        }
        text += static_cast<char>(hexDigit(value[i + 1]) * 16 + hexDigit(value[i + 2]));
        i += 2;
    }
    return text;
}

// The whole of the wait left until the deadline, for poll().
int millisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

bool waitFor(int socket, short events, Clock::time_point deadline) {
    pollfd watched{socket, events, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, millisecondsUntil(deadline));
        if (ready >= 0 || errno != EINTR) {
            return ready > 0;
        }
    }
}

// Closes the socket whichever way the asking ends.
class Socket {
public:
    Socket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    Socket(Socket&&) = delete;
    Socket& operator=(Socket&&) = delete;
    ~Socket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    [[nodiscard]] int fd() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::optional<std::string> localSocketOf(std::string_view addresses) {
    const std::string_view address = addresses.substr(0, addresses.find(';'));
    constexpr std::string_view Unix = "unix:";
    if (!address.starts_with(Unix)) {
        return std::nullopt;
    }
    std::string_view keys = address.substr(Unix.size());
    while (!keys.empty()) {
        const std::string_view pair = keys.substr(0, keys.find(','));
        keys.remove_prefix(std::min(keys.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view key = pair.substr(0, equals);
        if (key != "path" && key != "abstract") {
            continue;
        }
        std::optional<std::string> name = unescaped(pair.substr(equals + 1));
        if (!name || name->empty()) {
            return std::nullopt;
        }
        return key == "path" ? *name : std::string(1, '\0') + *name;
    }
    return std::nullopt;
}

BusAnswer askBus(std::string_view addresses, std::chrono::milliseconds patience) {
    const std::optional<std::string> name = localSocketOf(addresses);
    sockaddr_un where{};
    if (!name || name->size() >= sizeof(where.sun_path)) {
        return BusAnswer::NotAsked;
    }
    const Clock::time_point deadline = Clock::now() + patience;
    where.sun_family = AF_UNIX;
    std::memcpy(where.sun_path, name->data(), name->size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name->size());
    const Socket socket;
    if (socket.fd() < 0) {
        return BusAnswer::NotAsked;
    }
    // A listening socket whose queue is full leaves the connection waiting.
    if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&where), length) != 0) {
        return errno == EAGAIN || errno == EINPROGRESS ? BusAnswer::Silent : BusAnswer::Unreachable;
    }
    // A NUL byte, then the authentication as this user: a bus answers OK or
    // REJECTED straight away, and the connection is closed before it begins.
    const std::string uid = std::to_string(::getuid());
    std::string hello(1, '\0');
    hello += "AUTH EXTERNAL ";
    constexpr std::string_view Hex = "0123456789abcdef";
    for (const unsigned char c : uid) {
        hello += Hex[c >> 4];
        hello += Hex[c & 0xF];
    }
    hello += "\r\n";
    if (::send(socket.fd(), hello.data(), hello.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(hello.size())) {
        return BusAnswer::Unreachable;
    }
    if (!waitFor(socket.fd(), POLLIN, deadline)) {
        return BusAnswer::Silent;
    }
    std::array<char, 64> reply{};
    return ::recv(socket.fd(), reply.data(), reply.size(), 0) > 0 ? BusAnswer::Answered
                                                                  : BusAnswer::Unreachable;
}

} // namespace window
