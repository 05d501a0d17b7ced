// The console's side against talvo-panelsim over a real pseudo-terminal, in
// real time. Every wait is bounded by the protocol's own limits.
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include "common/link/PanelIdentity.h"
#include "common/link/PosixCommDevice.h"
#include "common/link/Protocol.h"
#include "common/transfer/IdentityDecision.h"
#include "common/transfer/PortSession.h"
#include "panelsim/SimulatorProcess.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <numeric>

namespace talvo {
namespace {

class PanelOnPty {
public:
    explicit PanelOnPty(QStringList arguments) {
        QString error;
        started_ = simulator_.start(arguments, &error);
        EXPECT_TRUE(started_) << error.toStdString();
        port.clock = &clock;
        port.opener = [this](link::TComm& p, QString* reason) {
            return link::OpenPosixCommDevicePath(simulator_.devicePath(), p, reason);
        };
        params.clock = &clock;
        params.dialogs = &dialogs;
        params.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
        params.Retry = 2;
    }
    ~PanelOnPty() { link::CommClose(port); }
    PanelOnPty(const PanelOnPty&) = delete;
    PanelOnPty& operator=(const PanelOnPty&) = delete;

    [[nodiscard]] bool open() { return started_ && transfer::EnsurePortOpen(port, params); }
    panelsim::SimulatorProcess& simulator() { return simulator_; }

    SystemClock clock;
    test::ScriptedDialogs dialogs;
    link::TComm port;
    link::LinkParams params;

private:
    panelsim::SimulatorProcess simulator_;
    bool started_ = false;
};

std::vector<std::uint8_t> pattern(int count, int seed) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(seed + 7 * i);
    return bytes;
}

TEST(EndToEnd, IdentityThenRangesWrittenAndReadBack) {
    PanelOnPty panel({QStringLiteral("--model"), QStringLiteral("8"), QStringLiteral("--release"),
                      QStringLiteral("12")});
    ASSERT_TRUE(panel.open()) << panel.port.lastError.toStdString();
    panel.params.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo4);
    panel.dialogs.answerNext(DialogAnswer::Yes);
    ASSERT_TRUE(transfer::SettlePanelIdentity(link::CheckPanelIdentity(panel.port, panel.params),
                                              panel.params));
    EXPECT_EQ(panel.params.TipoCentrale, panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24));
    EXPECT_EQ(panel.params.Rel_firmware, QStringLiteral("1.2"));

    const std::vector<std::uint8_t> zones = pattern(48, 3);
    ASSERT_TRUE(link::WriteRange(0x0000, 48, zones, panel.port, panel.params));
    std::vector<std::uint8_t> back(48);
    ASSERT_TRUE(link::ReadRange(0x0000, 48, back, panel.port, panel.params));
    EXPECT_EQ(back, zones);

    // The clock: days since 2000 and minutes, high bytes first.
    const std::array<std::uint8_t, 4> clock{0x24, 0x9F, 0x02, 0x1C};
    ASSERT_TRUE(link::WriteRange(0x8000, 4, clock, panel.port, panel.params));
    std::array<std::uint8_t, 4> clockBack{};
    ASSERT_TRUE(link::ReadRange(0x8000, 4, clockBack, panel.port, panel.params));
    EXPECT_EQ(clockBack[0], 0x24);
    EXPECT_EQ(clockBack[1], 0x9F);
}

TEST(EndToEnd, ExtinguishingModuleThroughTheMailbox) {
    PanelOnPty panel({});
    ASSERT_TRUE(panel.open());
    const std::vector<std::uint8_t> data = pattern(10, 40);
    // Send: data into the mailbox, then the module's write command.
    ASSERT_TRUE(link::WriteRange(0x8002, 10, data, panel.port, panel.params));
    ASSERT_TRUE(link::WriteRange(0xB120, 10, data, panel.port, panel.params));
    // Read: the read command, then data, a spare byte and the status.
    std::array<std::uint8_t, 12> mailbox{};
    mailbox.fill(0xEE);
    ASSERT_TRUE(
        link::WriteRange(0x8002, 12, std::array<std::uint8_t, 12>{}, panel.port, panel.params));
    std::array<std::uint8_t, 10> ignored{};
    ASSERT_TRUE(link::ReadRange(0xB120, 10, ignored, panel.port, panel.params));
    ASSERT_TRUE(link::ReadRange(0x8002, 12, mailbox, panel.port, panel.params));
    EXPECT_TRUE(std::equal(data.begin(), data.end(), mailbox.begin()));
    EXPECT_EQ(mailbox[11], 0x00);
}

TEST(EndToEnd, ADeviceThatDoesNotAnswerReportsStatusFF) {
    PanelOnPty panel({QStringLiteral("--faults"), QStringLiteral("silent:exp2")});
    ASSERT_TRUE(panel.open());
    std::array<std::uint8_t, 8> ignored{};
    ASSERT_TRUE(link::ReadRange(0xB380, 8, ignored, panel.port, panel.params));
    std::array<std::uint8_t, 10> mailbox{};
    ASSERT_TRUE(link::ReadRange(0x8002, 10, mailbox, panel.port, panel.params));
    EXPECT_EQ(mailbox[9], 0xFF);
}

struct FaultCase {
    const char* name;
    const char* faults;
    bool recovers;
    friend void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.faults; }
};

class FaultsOnTheLine : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultsOnTheLine, ReadRecoversOrFailsCleanly) {
    PanelOnPty panel({QStringLiteral("--faults"), QString::fromLatin1(GetParam().faults),
                      QStringLiteral("--seed"), QStringLiteral("5")});
    ASSERT_TRUE(panel.open());
    // Exchange 1 stores a pattern; the faults start with exchange 2.
    const std::vector<std::uint8_t> data = pattern(16, 9);
    ASSERT_TRUE(link::WriteRange(0x0100, 16, data, panel.port, panel.params));

    std::vector<std::uint8_t> back(20);
    const bool ok = link::ReadRange(0x0100, 20, back, panel.port, panel.params);
    EXPECT_EQ(ok, GetParam().recovers);
    if (ok) {
        EXPECT_TRUE(std::equal(data.begin(), data.end(), back.begin()));
    }
}

INSTANTIATE_TEST_SUITE_P(Link, FaultsOnTheLine,
                         ::testing::Values(FaultCase{"NoEchoOnce", "noecho@2", true},
                                           FaultCase{"WrongEchoOnce", "wrongecho@2", true},
                                           FaultCase{"WrongSumOnce", "wrongsum@2", true},
                                           FaultCase{"DropByteOnce", "dropbyte@2", true},
                                           FaultCase{"ShortDelay", "delay@2-:300", true},
                                           FaultCase{"NoiseOnce", "noise@2:4", true},
                                           FaultCase{"NoEchoAlways", "noecho@2-", false},
                                           FaultCase{"WrongEchoAlways", "wrongecho@2-", false},
                                           FaultCase{"WrongSumAlways", "wrongsum@2-", false},
                                           FaultCase{"DropByteAlways", "dropbyte@2-", false},
                                           FaultCase{"DelayBeyondEveryAttempt", "delay@2-:30000",
                                                     false},
                                           FaultCase{"NoiseAlways", "noise@2-", false},
                                           FaultCase{"Unplugged", "unplug@2", false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(EndToEnd, WriteRefusedByThePanelFailsCleanly) {
    PanelOnPty panel({QStringLiteral("--faults"), QStringLiteral("wrongsum@1-")});
    ASSERT_TRUE(panel.open());
    const std::vector<std::uint8_t> data = pattern(8, 1);
    EXPECT_FALSE(link::WriteRange(0x0000, 8, data, panel.port, panel.params));
}

TEST(EndToEnd, StateSurvivesTheSimulator) {
    test::TestFolder folder;
    const QString stateFile = folder.file(QStringLiteral("panel.json"));
    {
        PanelOnPty panel(
            {QStringLiteral("--model"), QStringLiteral("4"), QStringLiteral("--save"), stateFile});
        ASSERT_TRUE(panel.open());
        panel.params.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo4);
        const std::array<std::uint8_t, 3> outputs{0x11, 0x22, 0x33};
        ASSERT_TRUE(link::WriteRange(0x0030, 3, outputs, panel.port, panel.params));
        link::CommClose(panel.port);
        EXPECT_TRUE(panel.simulator().stop());
    }
    {
        PanelOnPty panel({QStringLiteral("--state"), stateFile});
        ASSERT_TRUE(panel.open());
        std::array<std::uint8_t, 2> identity{};
        ASSERT_TRUE(link::ReadRange(0x8001, 2, identity, panel.port, panel.params));
        EXPECT_EQ(identity[1], 4);  // the model came from the file
        std::array<std::uint8_t, 3> outputs{};
        ASSERT_TRUE(link::ReadRange(0x0030, 3, outputs, panel.port, panel.params));
        EXPECT_EQ(outputs, (std::array<std::uint8_t, 3>{0x11, 0x22, 0x33}));
    }
}

}  // namespace
}  // namespace talvo
