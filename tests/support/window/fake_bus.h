// A bus of the test's own that takes every connection and then falls short of a greeting in one
// chosen way, on a local socket or on TCP.
#pragma once

#include <dbus/dbus.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace window::testing {

enum class Manner {
    Silent,        // reads and never says a word
    Garbage,       // answers whatever it is sent with bytes that are no part of D-Bus
    StallsAfterOk, // accepts the authentication, then never answers Hello
    HangsUp,       // closes each connection as soon as it takes it
    // greets each connection as a bus does, then closes it at once
    ClosesAfterHello,
    // greets each connection as a bus does, then never answers again
    GreetsThenStalls,
};

inline std::ostream& operator<<(std::ostream& out, Manner manner) {
    constexpr std::array names{"silent",
                               "garbage",
                               "stalls_after_ok",
                               "hangs_up",
                               "closes_after_hello",
                               "greets_then_stalls"};
    return out << names.at(static_cast<std::size_t>(manner));
}

enum class Transport { Unix, Tcp };

class FakeBus {
public:
    // On a local socket at `path`, or on TCP at a free port of the loopback.
    FakeBus(Manner manner, Transport transport, const std::string& path) : manner_(manner) {
        if (transport == Transport::Unix) {
            listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un where{};
            where.sun_family = AF_UNIX;
            std::strncpy(where.sun_path, path.c_str(), sizeof(where.sun_path) - 1);
            if (::bind(listener_, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0) {
                return;
            }
            address_ = "unix:path=" + path;
        } else {
            listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in where{};
            where.sin_family = AF_INET;
            where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t length = sizeof where;
            if (::bind(listener_, reinterpret_cast<const sockaddr*>(&where), length) != 0 ||
                ::getsockname(listener_, reinterpret_cast<sockaddr*>(&where), &length) != 0) {
                return;
            }
            address_ = "tcp:host=127.0.0.1,port=" + std::to_string(ntohs(where.sin_port));
        }
        if (::listen(listener_, Backlog) != 0 || ::pipe2(stop_.data(), O_CLOEXEC) != 0) {
            address_.clear();
            return;
        }
        serving_ = std::jthread([this] { serve(); });
    }
    FakeBus(const FakeBus&) = delete;
    FakeBus& operator=(const FakeBus&) = delete;
    FakeBus(FakeBus&&) = delete;
    FakeBus& operator=(FakeBus&&) = delete;
    ~FakeBus() {
        if (serving_.joinable()) {
            (void)::write(stop_[1], "x", 1);
            serving_.join();
        }
        for (const int fd : {listener_, stop_[0], stop_[1]}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }

    // Empty where the bus could not be set up.
    [[nodiscard]] const std::string& address() const { return address_; }

private:
    static constexpr int Backlog = 16;

    void serve() {
        std::vector<pollfd> watched{{stop_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        for (;;) {
            for (pollfd& w : watched) {
                w.revents = 0;
            }
            if (::poll(watched.data(), watched.size(), -1) < 0) {
                continue;
            }
            if (watched[0].revents != 0) {
                break;
            }
            if ((watched[1].revents & POLLIN) != 0) {
                const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                if (client >= 0 && manner_ == Manner::HangsUp) {
                    ::close(client);
                } else if (client >= 0) {
                    watched.push_back({client, POLLIN, 0});
                }
            }
            for (std::size_t i = 2; i < watched.size(); ++i) {
                if (watched[i].revents != 0 && !answer(watched[i].fd)) {
                    ::close(watched[i].fd);
                    watched.erase(watched.begin() + static_cast<std::ptrdiff_t>(i--));
                }
            }
        }
        for (std::size_t i = 2; i < watched.size(); ++i) {
            ::close(watched[i].fd);
        }
    }

    // Reads what the client sent and answers in the bus's manner; false once the client is gone.
    bool answer(int client) const {
        std::array<char, 4096> heard{};
        const ssize_t got = ::recv(client, heard.data(), heard.size(), 0);
        if (got <= 0) {
            return false;
        }
        const std::string text(heard.data(), static_cast<std::size_t>(got));
        std::string reply;
        if (manner_ == Manner::ClosesAfterHello || manner_ == Manner::GreetsThenStalls) {
            if (text.find("Hello") != std::string::npos) {
                const std::string welcome = helloReply();
                (void)::send(client, welcome.data(), welcome.size(), MSG_NOSIGNAL);
                return manner_ == Manner::GreetsThenStalls;
            }
            if (text.find("AUTH") != std::string::npos) {
                reply = "OK 0123456789abcdef0123456789abcdef\r\n";
            } else if (text.find("NEGOTIATE_UNIX_FD") != std::string::npos) {
                reply = "ERROR\r\n";
            }
        } else if (manner_ == Manner::Garbage) {
            reply = "\x07\x7fnonsense, not D-Bus\r\n";
        } else if (manner_ == Manner::StallsAfterOk && text.find("AUTH") != std::string::npos) {
            reply = "OK 0123456789abcdef0123456789abcdef\r\n";
        }
        if (!reply.empty()) {
            (void)::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
        return true;
    }

    // The bus's reply to the first call a client makes, Hello: the client's unique name.
    static std::string helloReply() {
        DBusMessage* reply = dbus_message_new(DBUS_MESSAGE_TYPE_METHOD_RETURN);
        dbus_message_set_reply_serial(reply, 1);
        dbus_message_set_sender(reply, DBUS_SERVICE_DBUS);
        dbus_message_set_destination(reply, ":1.1");
        const char* name = ":1.1";
        dbus_message_append_args(reply, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID);
        dbus_message_set_serial(reply, 1);
        char* bytes = nullptr;
        int length = 0;
        std::string marshalled;
        if (dbus_message_marshal(reply, &bytes, &length) != FALSE) {
            marshalled.assign(bytes, static_cast<std::size_t>(length));
            dbus_free(bytes);
        }
        dbus_message_unref(reply);
        return marshalled;
    }

    Manner manner_;
    int listener_ = -1;
    std::array<int, 2> stop_{-1, -1};
    std::string address_;
    std::jthread serving_;
};

} // namespace window::testing
