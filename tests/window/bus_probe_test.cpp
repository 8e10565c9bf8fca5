// Asking a bus whether it answers: where D-Bus addresses lie, and what buses that answer, stay
// silent, hang up or are not there give.
#include "tests/support/window/listening_socket.h"
#include "window/platform/bus_probe.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

namespace window::testing {
namespace {

using namespace std::chrono_literals;

struct AddressCase {
    const char* name;
    std::string addresses;
    std::optional<std::string> socket;
    friend std::ostream& operator<<(std::ostream& out, const AddressCase& c) {
        return out << c.name;
    }
};

class ADBusAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ADBusAddress, LiesAtTheSocketItsFirstEntryNames) {
    EXPECT_EQ(localSocketOf(GetParam().addresses), GetParam().socket);
}

const std::string Nul(1, '\0');

INSTANTIATE_TEST_SUITE_P(
    Cases, ADBusAddress,
    ::testing::Values(
        AddressCase{"a_path", "unix:path=/run/user/1000/bus", "/run/user/1000/bus"},
        AddressCase{"a_path_beside_a_guid", "unix:guid=0123abcd,path=/tmp/bus", "/tmp/bus"},
        AddressCase{"an_abstract_name", "unix:abstract=/tmp/dbus-XyZ,guid=0f",
                    Nul + "/tmp/dbus-XyZ"},
        AddressCase{"escaped_bytes", "unix:path=/tmp/a%20b%2cc", "/tmp/a b,c"},
        AddressCase{"only_the_first_of_a_list", "unix:path=/first;unix:path=/second", "/first"},
        AddressCase{"a_network_bus", "tcp:host=localhost,port=1234", std::nullopt},
        AddressCase{"a_list_beginning_with_a_network_bus", "tcp:host=h,port=1;unix:path=/b",
                    std::nullopt},
        AddressCase{"a_unix_bus_made_on_demand", "unix:tmpdir=/tmp", std::nullopt},
        AddressCase{"an_escape_cut_short", "unix:path=/tmp/a%2", std::nullopt},
        AddressCase{"an_escape_of_no_hex_digits", "unix:path=/tmp/a%zz", std::nullopt},
        AddressCase{"an_empty_path", "unix:path=", std::nullopt},
        AddressCase{"a_key_without_a_value", "unix:path", std::nullopt},
        AddressCase{"nothing", "", std::nullopt}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return info.param.name; });

class ABus : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scratch.isValid()); }

    [[nodiscard]] std::string socketPath() const {
        return scratch.filePath(QStringLiteral("bus")).toStdString();
    }
    [[nodiscard]] std::string address() const { return "unix:path=" + socketPath(); }

    QTemporaryDir scratch;
};

TEST_F(ABus, ThatTakesTheConnectionAndNeverAnswersIsSilent) {
    const ListeningSocket bus(socketPath());
    ASSERT_TRUE(bus.listening());
    EXPECT_EQ(askBus(address(), 100ms), BusAnswer::Silent);
}

// What a bus daemon does: reads the NUL byte and the authentication, and answers.
TEST_F(ABus, ThatAnswersTheAuthenticationAnswers) {
    const ListeningSocket bus(socketPath());
    ASSERT_TRUE(bus.listening());
    std::string heard;
    std::thread daemon([&] {
        const int client = ::accept(bus.fd(), nullptr, nullptr);
        std::array<char, 256> bytes{};
        const ssize_t got = ::recv(client, bytes.data(), bytes.size(), 0);
        heard.assign(bytes.data(), got > 0 ? static_cast<std::size_t>(got) : 0);
        const std::string ok = "OK 1234deadbeef\r\n";
        (void)::send(client, ok.data(), ok.size(), MSG_NOSIGNAL);
        ::close(client);
    });
    const BusAnswer answer = askBus(address(), 5s);
    daemon.join();
    EXPECT_EQ(answer, BusAnswer::Answered);
    EXPECT_EQ(
        heard, Nul + "AUTH EXTERNAL " + [] {
            std::string hex;
            for (const char c : std::to_string(::getuid())) {
                hex += "3" + std::string(1, c); // the hex of an ASCII digit
            }
            return hex;
        }() + "\r\n");
}

TEST_F(ABus, ThatHangsUpIsUnreachable) {
    const ListeningSocket bus(socketPath());
    ASSERT_TRUE(bus.listening());
    std::thread daemon([&] { ::close(::accept(bus.fd(), nullptr, nullptr)); });
    const BusAnswer answer = askBus(address(), 5s);
    daemon.join();
    EXPECT_EQ(answer, BusAnswer::Unreachable);
}

TEST_F(ABus, WhereNothingListensIsUnreachable) {
    EXPECT_EQ(askBus(address(), 5s), BusAnswer::Unreachable);
}

TEST_F(ABus, OverTheNetworkIsNotAsked) {
    EXPECT_EQ(askBus("tcp:host=localhost,port=9", 5s), BusAnswer::NotAsked);
}

} // namespace
} // namespace window::testing
