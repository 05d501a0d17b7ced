// The network device against a scripted RFC 2217 server on localhost: a
// device server that answers a line setting with another value refuses it,
// and the open fails naming that setting; one that declines the option
// altogether is told apart from one that is not there.
#include "common/link/OpenCommDevice.h"
#include "common/link/SerialPort.h"
#include "tests/support/link/DeviceServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace talvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Accepts one connection and plays a device server: agrees to (or declines)
// the Com Port option, then answers each setting request with its value,
// except the command `altered`, which it answers with `alteredTo`.
class ScriptedServer {
public:
    ScriptedServer(bool agree, int altered, std::uint8_t alteredTo)
        : agree_(agree), altered_(altered), alteredTo_(alteredTo) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);  // NOLINT: the sockets API
        if (::bind(listener_, generic, length) != 0 || ::listen(listener_, 1) != 0 ||
            ::getsockname(listener_, generic, &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~ScriptedServer() {
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    [[nodiscard]] QString url() const {
        return QStringLiteral("rfc2217://127.0.0.1:%1").arg(port_);
    }

private:
    void serve() {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 10000) <= 0) return;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        const Bytes greeting{0xFF, agree_ ? std::uint8_t{0xFD} : std::uint8_t{0xFE}, 44};
        (void)::send(client, greeting.data(), greeting.size(), MSG_NOSIGNAL);
        Bytes seen;
        std::size_t scanned = 0;
        for (;;) {
            pollfd entry{client, POLLIN, 0};
            if (::poll(&entry, 1, 3000) <= 0) break;
            std::uint8_t buffer[512];
            const ssize_t count = ::recv(client, buffer, sizeof buffer, 0);
            if (count <= 0) break;
            seen.insert(seen.end(), buffer, buffer + count);
            // Every IAC SB 44 <command> <value> IAC SE is answered.
            for (; scanned + 3 < seen.size(); ++scanned) {
                if (seen[scanned] != 0xFF || seen[scanned + 1] != 0xFA || seen[scanned + 2] != 44)
                    continue;
                std::size_t end = scanned + 3;
                while (end + 1 < seen.size() && !(seen[end] == 0xFF && seen[end + 1] == 0xF0))
                    ++end;
                if (end + 1 >= seen.size()) break;
                Bytes answer(seen.begin() + static_cast<std::ptrdiff_t>(scanned),
                             seen.begin() + static_cast<std::ptrdiff_t>(end + 2));
                const int command = answer[3];
                answer[3] = static_cast<std::uint8_t>(command + 100);
                if (command == altered_) answer[answer.size() - 3] = alteredTo_;
                (void)::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
                scanned = end + 1;
            }
        }
        ::close(client);
    }

    bool agree_;
    int altered_;
    std::uint8_t alteredTo_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

struct RefusalCase {
    const char* name;
    int command;
    std::uint8_t answered;
    const char* reason;  // what the open's error says
};

class DeviceServerRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DeviceServerRefusal, FailsTheOpenNamingTheSetting) {
    const RefusalCase& c = GetParam();
    ScriptedServer server(true, c.command, c.answered);
    link::TComm port;
    port.opener = [&](link::TComm& record, QString* reason) {
        return link::OpenNamedCommDevice(server.url(), record, reason);
    };
    const bool opened = link::CommOpen(port);
    if (c.reason == nullptr) {
        EXPECT_TRUE(opened) << port.lastError.toStdString();
        link::CommClose(port);
        return;
    }
    EXPECT_FALSE(opened);
    EXPECT_TRUE(port.lastError.contains(QString::fromLatin1(c.reason)))
        << port.lastError.toStdString();
    EXPECT_TRUE(port.lastError.contains(server.url())) << port.lastError.toStdString();
    EXPECT_EQ(port.openFailure, link::OpenFailure::Other);
}

INSTANTIATE_TEST_SUITE_P(
    Rfc2217, DeviceServerRefusal,
    ::testing::Values(RefusalCase{"EverythingAccepted", 0, 0, nullptr},
                      RefusalCase{"Parity", 3, 1, "refused parity even (it answered none)"},
                      RefusalCase{"DataBits", 2, 7, "refused data bits 8 (it answered 7)"},
                      RefusalCase{"StopBits", 4, 2, "refused stop bits 1 (it answered 2)"},
                      // The last byte of the rate: 9600 answered as 9601.
                      RefusalCase{"BaudRate", 1, 0x81, "refused baud rate 9600 (it answered 9601)"},
                      // A modem line the server does not set is no reason to fail: a local
                      // port without modem lines is taken as it is too.
                      RefusalCase{"DtrLeftOn", 5, 8, nullptr}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(DeviceServer, DecliningThePortOptionSaysToUseRawTcp) {
    ScriptedServer server(false, 0, 0);
    link::TComm port;
    port.opener = [&](link::TComm& record, QString* reason) {
        return link::OpenNamedCommDevice(server.url(), record, reason);
    };
    EXPECT_FALSE(link::CommOpen(port));
    EXPECT_TRUE(port.lastError.contains(QStringLiteral("refused RFC 2217")))
        << port.lastError.toStdString();
    EXPECT_TRUE(port.lastError.contains(QStringLiteral("tcp://")));
}

TEST(DeviceServer, NobodyListeningIsAnAdapterNotThere) {
    const QString url = QStringLiteral("tcp://127.0.0.1:%1").arg(test::FreeLocalPort());
    link::TComm port;
    port.opener = [&](link::TComm& record, QString* reason) {
        return link::OpenNamedCommDevice(url, record, reason);
    };
    EXPECT_FALSE(link::CommOpen(port));
    EXPECT_EQ(port.openFailure, link::OpenFailure::NotFound);
    EXPECT_TRUE(port.lastError.contains(url)) << port.lastError.toStdString();
}

}  // namespace
}  // namespace talvo
