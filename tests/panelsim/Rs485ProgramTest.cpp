#include "tests/support/TestFolders.h"

#include "panelsim/SimulatorProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace talvo::panelsim {
namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kStatusRequest{0xF0, 0x00, 0x00, 0x2B, 0x00, 0x1B};

int openRaw(const QString& device) {
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY);
    if (fd < 0) return fd;
    termios settings{};
    ::tcgetattr(fd, &settings);
    ::cfmakeraw(&settings);
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 10;  // each read gives up after 1 s
    ::tcsetattr(fd, TCSANOW, &settings);
    return fd;
}

// The 51-byte status reply through `device`, or what came of it.
Bytes readStatus(const QString& device) {
    const int fd = openRaw(device);
    if (fd < 0) return {};
    (void)::write(fd, kStatusRequest.data(), kStatusRequest.size());
    Bytes reply(51);
    std::size_t got = 0;
    while (got < reply.size()) {
        const ssize_t n = ::read(fd, reply.data() + got, reply.size() - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    reply.resize(got);
    return reply;
}

// Reads the status until `accept` takes it or `timeoutMs` pass.
Bytes awaitStatus(const QString& device, const std::function<bool(const Bytes&)>& accept,
                  int timeoutMs = 5000) {
    QDeadlineTimer deadline(timeoutMs);
    Bytes status;
    while (!deadline.hasExpired()) {
        status = readStatus(device);
        if (status.size() == 51 && accept(status)) return status;
        QThread::msleep(50);
    }
    return status;
}

// True when the line hangs up on a reader that sent a request.
bool hangsUpOnRequest(const QString& device) {
    const int fd = openRaw(device);
    if (fd < 0) return false;
    (void)::write(fd, kStatusRequest.data(), kStatusRequest.size());
    pollfd entry{fd, POLLIN, 0};
    bool hungUp = false;
    if (::poll(&entry, 1, 3000) > 0) {
        std::array<std::uint8_t, 64> buffer{};
        hungUp = (entry.revents & (POLLHUP | POLLERR)) != 0 ||
                 ::read(fd, buffer.data(), buffer.size()) < 0;
    }
    ::close(fd);
    return hungUp;
}

TEST(Rs485Program, PanelsOnTheirOwnLinesTakeControlLinesAndComeBackAfterAnUnplug) {
    test::TestFolder folder;
    const QString link = folder.file(QStringLiteral("panel"));
    const QString fifo = folder.file(QStringLiteral("control"));
    folder.write(QStringLiteral("script.txt"),
                 "# panel 1 goes into pre-alarm\n300 p1:prealarm 4\n");
    SimulatorProcess simulator;
    QString error;
    ASSERT_TRUE(simulator.start(
        {QStringLiteral("--line"), QStringLiteral("rs485"), QStringLiteral("--panels"),
         QStringLiteral("2"), QStringLiteral("--link"), link, QStringLiteral("--control"), fifo,
         QStringLiteral("--script"), folder.file(QStringLiteral("script.txt")),
         QStringLiteral("--faults"), QStringLiteral("p1:unplug@2:400"), QStringLiteral("--baud"),
         QStringLiteral("0")},
        &error))
        << error.toStdString();
    const QString link1 = link + QStringLiteral("1");
    const QString link2 = link + QStringLiteral("2");
    EXPECT_EQ(QFileInfo(link1).symLinkTarget(), simulator.devicePath());
    ASSERT_TRUE(QFileInfo(link2).symLinkTarget().startsWith(QStringLiteral("/dev/pts/")));
    EXPECT_NE(QFileInfo(link2).symLinkTarget(), simulator.devicePath());

    {
        QFile control(fifo);
        ASSERT_TRUE(control.open(QIODevice::WriteOnly));
        control.write("p2:alarm 3\n");
    }
    const Bytes second =
        awaitStatus(link2, [](const Bytes& status) { return status[6 + 1] == 0x04; });
    ASSERT_EQ(second.size(), 51u);
    EXPECT_EQ(second[6 + 1], 0x04) << "zone 3 of panel 2 in alarm";
    EXPECT_EQ(second[6 + 20] & 0x08, 0x08);

    // Panel 1: its first exchange answers, no alarm of panel 2 on it; its
    // second unplugs the line.
    const Bytes first = readStatus(link1);
    ASSERT_EQ(first.size(), 51u);
    EXPECT_EQ(first[6 + 1], 0x00);
    EXPECT_TRUE(hangsUpOnRequest(link1));
    // Back after 400 ms at the same link, with the script's pre-alarm.
    const Bytes back =
        awaitStatus(link1, [](const Bytes& status) { return (status[6 + 20] & 0x10) != 0; });
    ASSERT_EQ(back.size(), 51u);
    EXPECT_EQ(back[6 + 23], 0x08) << "zone 4 of panel 1 in pre-alarm";

    EXPECT_TRUE(simulator.stop());
    // The new device may reuse the old number once every reader let go.
    EXPECT_TRUE(simulator.errorOutput().contains(QStringLiteral("plugged in again")));
    EXPECT_FALSE(QFileInfo::exists(link1));
    EXPECT_FALSE(QFileInfo::exists(link2));
    EXPECT_FALSE(QFileInfo::exists(fifo)) << "the FIFO it made goes with it";
}

}  // namespace
}  // namespace talvo::panelsim
