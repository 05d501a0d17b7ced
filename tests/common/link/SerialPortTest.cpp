#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"
#include "tests/support/link/PseudoTerminal.h"
#include "tests/support/link/SimulatedLine.h"

#include "common/link/LineErrors.h"
#include "common/link/PortMapping.h"
#include "common/link/PosixCommDevice.h"
#include "common/link/Protocol.h"
#include "common/link/SerialPort.h"
#include "common/platform/UserSettings.h"
#include "common/transfer/LinkFailureText.h"
#include "common/transfer/PortSession.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace talvo {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

struct LimitCase {
    double limit;
    Clock::Duration waited;
};

class GetByteLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(GetByteLimit, WaitsUntilWholeSecondsExceedTheLimit) {
    test::LinkFixture fixture;
    fixture.open();
    EXPECT_EQ(link::CommGetByte(fixture.port, GetParam().limit), std::nullopt);
    EXPECT_EQ(fixture.clock.elapsed(), GetParam().waited);
    EXPECT_TRUE(fixture.clock.sleeps().empty());  // waited on the line, not slept
}

INSTANTIATE_TEST_SUITE_P(SerialPort, GetByteLimit,
                         ::testing::Values(LimitCase{0.1, seconds(1)}, LimitCase{1, seconds(2)},
                                           LimitCase{3, seconds(4)}, LimitCase{2.5, seconds(3)},
                                           LimitCase{2000, seconds(2001)}));

TEST(SerialPort, GetByteTakesExactlyOneByte) {
    test::LinkFixture fixture;
    fixture.open();
    const std::array<std::uint8_t, 2> bytes{0x41, 0x42};
    fixture.line().inject(bytes);
    EXPECT_EQ(link::CommGetByte(fixture.port, 1), std::optional<std::uint8_t>(0x41));
    EXPECT_EQ(link::CommAvailable(fixture.port), 1);
    EXPECT_EQ(fixture.clock.elapsed(), Clock::Duration(0));
}

TEST(SerialPort, FlushDiscardsWaitingBytesAndPausesOnlyWhenThereWereAny) {
    test::LinkFixture fixture;
    fixture.open();
    link::CommFlushInput(fixture.port);
    EXPECT_TRUE(fixture.clock.sleeps().empty());
    const std::array<std::uint8_t, 3> bytes{1, 2, 3};
    fixture.line().inject(bytes);
    link::CommFlushInput(fixture.port);
    EXPECT_EQ(link::CommAvailable(fixture.port), 0);
    EXPECT_EQ(fixture.clock.sleeps(), std::vector<Clock::Duration>{milliseconds(100)});
}

// Claims bytes are waiting but cannot deliver them.
class StuckDevice final : public link::CommDevice {
public:
    int available() override { return 3; }
    int read(std::span<std::uint8_t>) override { return -1; }
    int write(std::span<const std::uint8_t> bytes) override {
        return static_cast<int>(bytes.size());
    }
    void waitForInput(int, Clock::Duration) override {}
    bool lineLost() const override { return false; }
    bool setDtr(bool) override { return true; }
    std::uint32_t takeLineErrors() override { return link::LineError::ReceiveOverrun; }
    QString systemError() const override { return {}; }
    bool close() override { return true; }
};

TEST(SerialPort, FlushGivesUpOnBytesThatCannotBeRead) {
    VirtualClock clock;
    link::TComm port;
    port.clock = &clock;
    port.opener = [](link::TComm&, QString*) { return std::make_unique<StuckDevice>(); };
    ASSERT_TRUE(link::CommOpen(port));
    link::CommFlushInput(port);  // returns instead of looping for ever
    EXPECT_EQ(port.lastError, QStringLiteral("Receive Overrun Error "));
    EXPECT_TRUE(clock.sleeps().empty());
}

// Another device on the line: a few bytes every 30 ms, never quiet.
class ChatteringDevice final : public link::CommDevice {
public:
    explicit ChatteringDevice(VirtualClock& clock) : clock_(clock), last_(clock.now()) {}
    int available() override {
        const auto bursts = (clock_.now() - last_) / milliseconds(30);
        return static_cast<int>(std::max<std::int64_t>(bursts, 1) * 30);
    }
    int read(std::span<std::uint8_t> buffer) override {
        last_ = clock_.now();
        std::fill(buffer.begin(), buffer.end(), std::uint8_t{0x55});
        return static_cast<int>(buffer.size());
    }
    int write(std::span<const std::uint8_t> bytes) override {
        return static_cast<int>(bytes.size());
    }
    void waitForInput(int, Clock::Duration) override { clock_.advance(milliseconds(30)); }
    bool lineLost() const override { return false; }
    bool setDtr(bool) override { return true; }
    std::uint32_t takeLineErrors() override { return 0; }
    QString systemError() const override { return {}; }
    bool close() override { return true; }

private:
    VirtualClock& clock_;
    Clock::TimePoint last_;
};

TEST(SerialPort, LineThatNeverGoesQuietEndsTheExchangeInBoundedTime) {
    VirtualClock clock;
    link::TComm port;
    port.clock = &clock;
    port.opener = [&clock](link::TComm&, QString*) {
        return std::make_unique<ChatteringDevice>(clock);
    };
    ASSERT_TRUE(link::CommOpen(port));
    EXPECT_FALSE(link::CommFlushInput(port));
    EXPECT_TRUE(port.lineNotQuiet);
    EXPECT_LE(clock.elapsed(), seconds(3));

    link::LinkParams params;
    params.clock = &clock;
    std::array<std::uint8_t, 8> data{};
    EXPECT_FALSE(link::ReadBlock(0x0000, 8, port, data, params));
    EXPECT_FALSE(link::WriteBlock(0x0000, 8, data, port, params));
    EXPECT_TRUE(port.lineNotQuiet);
    EXPECT_LE(clock.elapsed(), seconds(30)) << "three attempts of each, each flush bounded";
}

TEST(SerialPort, ClosedRecordHasNothingWaitingAndIgnoresReads) {
    link::TComm port;
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(link::CommAvailable(port), 0);
    std::array<std::uint8_t, 4> buffer{};
    EXPECT_EQ(link::CommRead(port, buffer), 0);
    EXPECT_EQ(link::CommGetByte(port, 0), std::nullopt);
}

TEST(SerialPort, FailedWriteSetsTheLineErrorText) {
    test::LinkFixture fixture;
    fixture.open();
    fixture.line().failWritesWith(link::LineError::ReceiveFraming);
    const std::array<std::uint8_t, 1> byte{0};
    link::CommWrite(fixture.port, byte);
    EXPECT_EQ(fixture.port.lastError, QStringLiteral("Receive Framing error "));
}

TEST(SerialPort, OpenOfAMissingDeviceSaysWhyAfterTheFixedText) {
    test::TestFolder folder;
    link::TComm port;
    port.opener = [&](link::TComm& p, QString* reason) {
        return link::OpenPosixCommDevicePath(folder.file(QStringLiteral("no-such-tty")), p, reason);
    };
    EXPECT_FALSE(link::CommOpen(port));
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(
        port.lastError.startsWith(QStringLiteral("Device identifier is invalid or unsupported (")))
        << port.lastError.toStdString();
    EXPECT_TRUE(port.lastError.contains(QStringLiteral("no-such-tty")));
}

TEST(SerialPort, OpenOfAFileThatIsNoTerminalFails) {
    test::TestFolder folder;
    folder.write(QStringLiteral("plain"), "x");
    link::TComm port;
    port.opener = [&](link::TComm& p, QString* reason) {
        return link::OpenPosixCommDevicePath(folder.file(QStringLiteral("plain")), p, reason);
    };
    EXPECT_FALSE(link::CommOpen(port));
    EXPECT_TRUE(port.lastError.contains(QStringLiteral("not a serial device")));
}

using test::PseudoTerminal;

TEST(SerialPort, OpensAPseudoTerminalRawAndMovesBytesBothWays) {
    PseudoTerminal pty;
    ASSERT_FALSE(pty.path().isEmpty());
    link::TComm port;
    port.opener = [&](link::TComm& p, QString* reason) {
        return link::OpenPosixCommDevicePath(pty.path(), p, reason);
    };
    ASSERT_TRUE(link::CommOpen(port)) << port.lastError.toStdString();
    EXPECT_TRUE(port.lastError.isEmpty());
    // The line as the device now has it: raw, at the record's 9600 baud.
    termios applied{};
    ASSERT_EQ(::tcgetattr(pty.master(), &applied), 0);
    EXPECT_EQ(applied.c_lflag & ICANON, 0u);
    EXPECT_EQ(cfgetospeed(&applied), static_cast<speed_t>(B9600));

    // Bytes that a cooked line would translate pass unchanged.
    const std::array<std::uint8_t, 4> outgoing{0x0D, 0x0A, 0x03, 0xF0};
    link::CommWrite(port, outgoing);
    std::array<std::uint8_t, 4> seen{};
    ASSERT_EQ(::read(pty.master(), seen.data(), seen.size()), 4);
    EXPECT_EQ(seen, outgoing);

    ASSERT_EQ(::write(pty.master(), outgoing.data(), outgoing.size()), 4);
    ASSERT_TRUE(link::CommWaitForBytes(port, 4, 1));
    std::array<std::uint8_t, 4> received{};
    EXPECT_EQ(link::CommRead(port, received), 4);
    EXPECT_EQ(received, outgoing);

    link::CommClose(port);
    EXPECT_FALSE(port.isOpen());
    // Closing gave up exclusive use: the port opens again.
    EXPECT_TRUE(link::CommOpen(port)) << port.lastError.toStdString();
}

TEST(SerialPort, PseudoTerminalWhoseOtherEndClosedIsALostLine) {
    auto pty = std::make_unique<PseudoTerminal>();
    link::TComm port;
    const QString path = pty->path();
    port.opener = [&](link::TComm& p, QString* reason) {
        return link::OpenPosixCommDevicePath(path, p, reason);
    };
    ASSERT_TRUE(link::CommOpen(port));
    pty.reset();
    // Returns at once instead of waiting out the limit of 1000 s.
    EXPECT_EQ(link::CommGetByte(port, 1000), std::nullopt);
    EXPECT_TRUE(port.handle->lineLost());
}

TEST(EnsurePortOpen, DropsDtrWhetherOpenedNowOrBefore) {
    test::TestFolder folder;
    test::LinkFixture fixture;
    test::ScriptedDialogs dialogs;
    fixture.params.dialogs = &dialogs;
    ASSERT_TRUE(transfer::EnsurePortOpen(fixture.port, fixture.params));
    EXPECT_EQ(fixture.line().dtr(), std::optional<bool>(false));
    fixture.line().setDtr(true);
    ASSERT_TRUE(transfer::EnsurePortOpen(fixture.port, fixture.params));
    EXPECT_EQ(fixture.line().dtr(), std::optional<bool>(false));
    EXPECT_TRUE(dialogs.shown().empty());
}

// Linux raises RTS when a port is opened; the panel's line wants it held
// inactive, except where the RS-485 driver drives the transmitter with it.
TEST(EnsurePortOpen, HoldsRtsInactiveUnlessTheRs485DriverDrivesIt) {
    for (const bool rs485 : {false, true}) {
        test::LinkFixture fixture;
        test::ScriptedDialogs dialogs;
        fixture.params.dialogs = &dialogs;
        fixture.port.rs485.enabled = rs485;
        ASSERT_TRUE(transfer::EnsurePortOpen(fixture.port, fixture.params));
        EXPECT_EQ(fixture.line().rts(), rs485) << "RS-485 mode " << rs485;
        EXPECT_EQ(fixture.line().dtr(), std::optional<bool>(false)) << "RS-485 mode " << rs485;
        if (rs485) continue;
        // Raised behind the console's back while the port stayed open.
        fixture.line().setRts(true);
        ASSERT_TRUE(transfer::EnsurePortOpen(fixture.port, fixture.params));
        EXPECT_FALSE(fixture.line().rts());
    }
}

TEST(CommOpen, HoldsDtrAndRtsInactiveOnEveryOpen) {
    test::LinkFixture fixture;
    fixture.open();
    EXPECT_FALSE(fixture.line().rts());
    EXPECT_EQ(fixture.line().dtr(), std::optional<bool>(false));
}

TEST(EnsurePortOpen, ToleratesADeviceWithoutModemLines) {
    test::LinkFixture fixture;
    test::ScriptedDialogs dialogs;
    fixture.params.dialogs = &dialogs;
    fixture.open();
    fixture.line().refuseDtr();
    EXPECT_TRUE(transfer::EnsurePortOpen(fixture.port, fixture.params));
}

TEST(EnsurePortOpen, WarnsWithText10205WhenThePortCannotBeOpened) {
    test::TestFolder folder;
    test::ScriptedDialogs dialogs;
    link::LinkParams params;
    params.dialogs = &dialogs;
    params.text = test::NumberedText;
    params.wordFailure = transfer::LinkFailureWording(test::NumberedText);
    link::TComm port;
    port.opener = [](link::TComm&, QString*) { return std::unique_ptr<link::CommDevice>(); };
    EXPECT_FALSE(transfer::EnsurePortOpen(port, params));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("T10205"));
    EXPECT_EQ(dialogs.shown()[0].kind, MessageKind::Warning);
    EXPECT_EQ(port.lastError, QStringLiteral("Device identifier is invalid or unsupported"));
}

TEST(PortMapping, DefaultIsTheSerialDeviceBelowThePortNumber) {
    test::TestFolder folder;
    const LayeredSettings none({});
    EXPECT_EQ(link::DevicePathForPort(1, none), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(link::DevicePathForPort(2, none), QStringLiteral("/dev/ttyS1"));
    EXPECT_EQ(link::DevicePathForPort(12, none), QStringLiteral("/dev/ttyS11"));
}

TEST(PortMapping, Rs485ModeIsOffUnlessAPortAsksForIt) {
    test::TestFolder folder;
    IniFile ini = UserSettings::open(QStringLiteral("Software\\Talvoi"));
    const auto set = [&](const char* key, const char* value) {
        ini.writeString(QStringLiteral("Communication"), QString::fromLatin1(key),
                        QString::fromLatin1(value));
    };
    set("Rs485Mode1", "1");
    set("Rs485DelayBefore1", "2");
    set("Rs485DelayAfter1", "5");
    set("Rs485Mode2", "0");
    set("Rs485DelayBefore2", "3");
    set("Rs485Mode3", "1");
    set("Rs485DelayBefore3", "1001");  // beyond a second: none
    set("Rs485DelayAfter3", "x");
    set("Rs485Mode4", "yes");
    ASSERT_TRUE(ini.save());
    const LayeredSettings settings({QStringLiteral("Software\\Talvoi"), {}});
    struct Case {
        int port;
        link::Rs485Mode mode;
    };
    for (const Case& c :
         {Case{1, {true, 2, 5}}, Case{2, {}}, Case{3, {true, 0, 0}}, Case{4, {}}, Case{5, {}}}) {
        const link::Rs485Mode mode = link::Rs485ModeForPort(c.port, settings);
        EXPECT_EQ(mode, c.mode) << "COM" << c.port << ": " << mode.enabled << " "
                                << mode.delayBeforeSendMs << " " << mode.delayAfterSendMs;
    }
    EXPECT_EQ(link::Rs485ModeForPort(1, LayeredSettings({})), link::Rs485Mode{});
}

TEST(PortMapping, WrittenKeyWinsOverTheReadKey) {
    test::TestFolder folder;
    IniFile read = UserSettings::open(QStringLiteral("Software\\Talvo"));
    read.writeString(QStringLiteral("Communication"), QStringLiteral("Device1"),
                     QStringLiteral("/dev/ttyUSB0"));
    read.writeString(QStringLiteral("Communication"), QStringLiteral("Device2"),
                     QStringLiteral("/dev/ttyUSB1"));
    ASSERT_TRUE(read.save());
    IniFile written = UserSettings::open(QStringLiteral("Software\\Talvoi"));
    written.writeString(QStringLiteral("Communication"), QStringLiteral("Device2"),
                        QStringLiteral("/tmp/panel"));
    ASSERT_TRUE(written.save());
    const LayeredSettings settings(
        {QStringLiteral("Software\\Talvoi"), QStringLiteral("Software\\Talvo")});
    EXPECT_EQ(link::DevicePathForPort(1, settings), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(link::DevicePathForPort(2, settings), QStringLiteral("/tmp/panel"));
    EXPECT_EQ(link::DevicePathForPort(3, settings), QStringLiteral("/dev/ttyS2"));
}

struct LineErrorCase {
    std::uint32_t code;
    const char* text;
};

class LineErrorTable : public ::testing::TestWithParam<LineErrorCase> {};

TEST_P(LineErrorTable, MapsTheCode) {
    EXPECT_EQ(link::LineErrorText(GetParam().code), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    SerialPort, LineErrorTable,
    ::testing::Values(
        LineErrorCase{0x0001, "Receive Queue overflow "},
        LineErrorCase{0x0002, "Receive Overrun Error "},
        LineErrorCase{0x0004, "Receive Parity Error "},
        LineErrorCase{0x0008, "Receive Framing error "}, LineErrorCase{0x0010, "Break Detected "},
        LineErrorCase{0x0100, "TX Queue is full "}, LineErrorCase{0x0200, "LPTx Timeout "},
        LineErrorCase{0x0400, "LPTx I/O Error "},
        LineErrorCase{0x0800, "LPTx Device not selected "},
        LineErrorCase{0x1000, "LPTx Out-Of-Paper "},
        LineErrorCase{0x8000, "Requested mode unsupported "},
        // Combined flags and unknown codes are no entry of the table.
        LineErrorCase{0x0003, "General error 3"}, LineErrorCase{0x0020, "General error 32"},
        LineErrorCase{0, "General error 0"}));

}  // namespace
}  // namespace talvo
