// A local socket that listens at a path and never accepts by itself: a bus that takes every
// connection and never says a word, unless the test accepts on it.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace window::testing {

class ListeningSocket {
public:
    explicit ListeningSocket(const std::string& path)
        : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        std::strncpy(where.sun_path, path.c_str(), sizeof(where.sun_path) - 1);
        listening_ = fd_ >= 0 &&
                     ::bind(fd_, reinterpret_cast<const sockaddr*>(&where), sizeof where) == 0 &&
                     ::listen(fd_, Backlog) == 0;
    }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;
    ListeningSocket(ListeningSocket&&) = delete;
    ListeningSocket& operator=(ListeningSocket&&) = delete;
    ~ListeningSocket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    [[nodiscard]] bool listening() const { return listening_; }
    [[nodiscard]] int fd() const { return fd_; }

private:
    // Room for every connection a test makes, none of them accepted.
    static constexpr int Backlog = 16;

    int fd_;
    bool listening_ = false;
};

} // namespace window::testing
