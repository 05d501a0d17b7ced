#include "tests/support/TestFolders.h"
#include "tests/support/link/PseudoTerminal.h"
#include "tests/support/link/SimulatedLine.h"

#include "common/link/OpenFailure.h"
#include "common/link/PosixCommDevice.h"
#include "common/link/SerialPort.h"

#include <gtest/gtest.h>

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace talvo {
namespace {

using std::chrono::milliseconds;
using test::PseudoTerminal;

link::CommDeviceOpener OpenerFor(const QString& path) {
    return [path](link::TComm& port, QString* reason) {
        return link::OpenPosixCommDevicePath(path, port, reason);
    };
}

struct ErrnoCase {
    int error;
    link::OpenFailure kind;
};

class OpenFailureKinds : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(OpenFailureKinds, NamesTheCause) {
    EXPECT_EQ(link::OpenFailureOfErrno(GetParam().error), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(PortCondition, OpenFailureKinds,
                         ::testing::Values(ErrnoCase{EBUSY, link::OpenFailure::Busy},
                                           ErrnoCase{EWOULDBLOCK, link::OpenFailure::Busy},
                                           ErrnoCase{EACCES, link::OpenFailure::NoPermission},
                                           ErrnoCase{EPERM, link::OpenFailure::NoPermission},
                                           ErrnoCase{ENOENT, link::OpenFailure::NotFound},
                                           ErrnoCase{ENODEV, link::OpenFailure::NotFound},
                                           ErrnoCase{ENXIO, link::OpenFailure::NotFound},
                                           ErrnoCase{EINVAL, link::OpenFailure::Other},
                                           ErrnoCase{EIO, link::OpenFailure::Other}));

TEST(PortCondition, OpenSaysWhyItFailedAndForgetsItOnSuccess) {
    test::TestFolder folder;
    folder.write(QStringLiteral("plain"), "x");
    link::TComm port;
    port.opener = OpenerFor(folder.file(QStringLiteral("missing-tty")));
    EXPECT_FALSE(link::CommOpen(port));
    EXPECT_EQ(port.openFailure, link::OpenFailure::NotFound);

    port.opener = OpenerFor(folder.file(QStringLiteral("plain")));
    EXPECT_FALSE(link::CommOpen(port));
    EXPECT_EQ(port.openFailure, link::OpenFailure::Other);

    PseudoTerminal pty;
    port.opener = OpenerFor(pty.path());
    ASSERT_TRUE(link::CommOpen(port)) << port.lastError.toStdString();
    EXPECT_EQ(port.openFailure, link::OpenFailure::None);
}

TEST(PortCondition, AnOpenerThatGivesNoCauseCountsAsOther) {
    link::TComm port;
    port.opener = [](link::TComm&, QString*) { return std::unique_ptr<link::CommDevice>(); };
    EXPECT_FALSE(link::CommOpen(port));
    EXPECT_EQ(port.openFailure, link::OpenFailure::Other);
}

TEST(PortCondition, APortHeldByAnotherOpenIsBusyEvenForRoot) {
    PseudoTerminal pty;
    link::TComm first;
    first.opener = OpenerFor(pty.path());
    ASSERT_TRUE(link::CommOpen(first)) << first.lastError.toStdString();

    link::TComm second;
    second.opener = OpenerFor(pty.path());
    EXPECT_FALSE(link::CommOpen(second));
    EXPECT_EQ(second.openFailure, link::OpenFailure::Busy);
    EXPECT_TRUE(second.lastError.contains(QStringLiteral("another program is using the port")))
        << second.lastError.toStdString();

    link::CommClose(first);
    EXPECT_TRUE(link::CommOpen(second)) << "closing gives the lock up";
}

TEST(PortCondition, AnOpenRefusedByTheLockLeavesThePortUnmarked) {
    // Another program holds the port with a lock only, as this link does.
    PseudoTerminal pty;
    const int held =
        ::open(QFile::encodeName(pty.path()).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    link::TComm port;
    port.opener = OpenerFor(pty.path());
    EXPECT_FALSE(link::CommOpen(port));
    EXPECT_EQ(port.openFailure, link::OpenFailure::Busy);
    // An exclusive mark left behind would refuse every later open but
    // root's, also once the holder lets go.
    int exclusive = -1;
    ASSERT_EQ(::ioctl(held, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 0);
    ::close(held);
}

TEST(PortCondition, Rs485ModeOnAnAdapterWithoutItIsRefusedClearly) {
    // A pseudo-terminal, like a driver without RS-485 support, has no such mode.
    PseudoTerminal pty;
    link::TComm port;
    port.opener = OpenerFor(pty.path());
    port.rs485 = {true, 1, 1};
    EXPECT_FALSE(link::CommOpen(port));
    EXPECT_EQ(port.openFailure, link::OpenFailure::Rs485Unsupported);
    EXPECT_TRUE(port.lastError.contains(QStringLiteral("no RS-485 mode")))
        << port.lastError.toStdString();

    // The failed open leaves the terminal to the next one.
    const int other =
        ::open(QFile::encodeName(pty.path()).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    int exclusive = -1;
    ASSERT_EQ(::ioctl(other, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 0);
    ::close(other);

    port.rs485 = {};
    EXPECT_TRUE(link::CommOpen(port)) << "off, as by default: the port opens";
    link::CommClose(port);
}

TEST(PortCondition, AQuietLineIsToldFromALostOne) {
    PseudoTerminal pty;
    link::TComm port;
    port.opener = OpenerFor(pty.path());
    ASSERT_TRUE(link::CommOpen(port));
    EXPECT_EQ(link::CommInputState(port), (link::InputState{0, false}));

    const std::array<std::uint8_t, 3> bytes{1, 2, 3};
    ASSERT_EQ(::write(pty.master(), bytes.data(), bytes.size()), 3);
    ASSERT_TRUE(link::CommWaitForBytes(port, 3, 1));
    EXPECT_EQ(link::CommInputState(port), (link::InputState{3, false}));
    std::array<std::uint8_t, 3> read{};
    ASSERT_EQ(link::CommRead(port, read), 3);

    pty.closeMaster();
    EXPECT_EQ(link::CommInputState(port), (link::InputState{0, true}));
    EXPECT_EQ(link::CommAvailable(port), 0);
}

TEST(PortCondition, AClosedRecordCountsAsLost) {
    link::TComm port;
    EXPECT_EQ(link::CommInputState(port), (link::InputState{0, true}));
}

TEST(PortCondition, ASimulatedUnplugIsALostLine) {
    test::LinkFixture fixture(panelsim::PanelState::factoryDefault(8, 0x13),
                              QStringLiteral("unplug"));
    fixture.open();
    EXPECT_EQ(link::CommInputState(fixture.port), (link::InputState{0, false}));
    const std::array<std::uint8_t, 6> header{0xF0, 0x00, 0x00, 0x00, 0x00, 0xF0};
    link::CommWrite(fixture.port, header);
    EXPECT_TRUE(link::CommInputState(fixture.port).lost);
}

TEST(PortCondition, FlushWithoutPauseDrainsAndNeverSleeps) {
    test::LinkFixture fixture;
    fixture.open();
    const std::array<std::uint8_t, 3> bytes{1, 2, 3};
    fixture.line().inject(bytes);
    EXPECT_TRUE(link::CommFlushInput(fixture.port, link::FlushPause::None));
    EXPECT_EQ(link::CommAvailable(fixture.port), 0);
    EXPECT_TRUE(fixture.clock.sleeps().empty());
    EXPECT_FALSE(fixture.port.lineNotQuiet);
}

// Always has more to give: the drain without pauses must still end.
class EndlessDevice final : public link::CommDevice {
public:
    int available() override { return 16; }
    int read(std::span<std::uint8_t> buffer) override {
        ++reads;
        return static_cast<int>(buffer.size());
    }
    int write(std::span<const std::uint8_t> bytes) override {
        return static_cast<int>(bytes.size());
    }
    void waitForInput(int, Clock::Duration) override {}
    bool lineLost() const override { return false; }
    bool setDtr(bool) override { return true; }
    std::uint32_t takeLineErrors() override { return 0; }
    QString systemError() const override { return {}; }
    bool close() override { return true; }
    int reads = 0;
};

TEST(PortCondition, FlushWithoutPauseGivesUpOnALineThatNeverGoesQuiet) {
    VirtualClock clock;
    link::TComm port;
    port.clock = &clock;
    EndlessDevice* device = nullptr;
    port.opener = [&device](link::TComm&, QString*) {
        auto made = std::make_unique<EndlessDevice>();
        device = made.get();
        return made;
    };
    ASSERT_TRUE(link::CommOpen(port));
    EXPECT_FALSE(link::CommFlushInput(port, link::FlushPause::None));
    EXPECT_TRUE(port.lineNotQuiet);
    EXPECT_EQ(device->reads, 4);
    EXPECT_TRUE(clock.sleeps().empty());
}

TEST(PortCondition, AWriteToALineThatTakesNothingFailsInBoundedTime) {
    PseudoTerminal pty;
    // A second descriptor on the slave fills the line that the master never
    // reads, before the port opens it exclusively.
    const int filler = ::open(pty.path().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(filler, 0);
    link::TComm port;
    port.opener = OpenerFor(pty.path());
    ASSERT_TRUE(link::CommOpen(port)) << port.lastError.toStdString();
    // The system moves bytes on behind the scenes: full means no room for
    // a while, not one refused write.
    std::array<std::uint8_t, 4096> block{};
    for (;;) {
        while (::write(filler, block.data(), block.size()) > 0) {
        }
        pollfd room{filler, POLLOUT, 0};
        if (::poll(&room, 1, 100) == 0) break;
    }
    ::close(filler);

    const auto start = std::chrono::steady_clock::now();
    const std::array<std::uint8_t, 15> frame{};
    link::CommWrite(port, frame);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::seconds(3));
    EXPECT_GE(took, link::PosixCommDevice::kWriteMargin);
    EXPECT_FALSE(port.lastError.isEmpty());
    EXPECT_FALSE(port.handle->lineLost()) << "a stuck line is not an unplugged one";
}

}  // namespace
}  // namespace talvo
