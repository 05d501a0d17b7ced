#include "tests/support/link/SimulatedLine.h"

#include "common/link/Protocol.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvo {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using Sleeps = std::vector<Clock::Duration>;

std::unique_ptr<test::LinkFixture> fixtureWith(const QString& faults, int retry = 3) {
    auto fixture =
        std::make_unique<test::LinkFixture>(panelsim::PanelState::factoryDefault(8, 0x13), faults);
    fixture->params.Retry = retry;
    fixture->open();
    fixture->clock.clearSleeps();
    return fixture;
}

struct ReadFailureCase {
    const char* faults;
    Clock::Duration elapsed;  // virtual time the failed block costs
};

class FailingReadBlock : public ::testing::TestWithParam<ReadFailureCase> {};

TEST_P(FailingReadBlock, TriesRetryTimesEachFollowedByThePause) {
    auto f = fixtureWith(QString::fromLatin1(GetParam().faults));
    std::array<std::uint8_t, 16> data{};
    EXPECT_FALSE(link::ReadBlock(0x0000, 16, f->port, data, f->params));
    EXPECT_EQ(f->panel->exchanges(), 3);
    // After each attempt: the pause; nothing is left waiting to be flushed.
    EXPECT_EQ(f->clock.sleeps(), (Sleeps{milliseconds(50), milliseconds(50), milliseconds(50)}));
    EXPECT_EQ(f->clock.elapsed(), GetParam().elapsed);
}

INSTANTIATE_TEST_SUITE_P(
    Protocol, FailingReadBlock,
    ::testing::Values(
        // No echo: the echo limit of 3 lasts until 4 whole seconds have passed.
        ReadFailureCase{"noecho@1-", 3 * (seconds(4) + milliseconds(50))},
        // A wrong checksum is known as soon as the last byte is in.
        ReadFailureCase{"wrongsum@1-", 3 * milliseconds(50)},
        // The panel stops one byte short: the missing byte is awaited for the
        // echo limit, not for the 2000 s the byte reads used to allow.
        ReadFailureCase{"dropbyte@1-", 3 * (seconds(4) + milliseconds(50))},
        // An answer later than every attempt is no answer. (A shorter delay
        // lets a later attempt take the first, identical answer.)
        ReadFailureCase{"delay@1-:20000", 3 * (seconds(4) + milliseconds(50))}));

TEST(FailingReadBlock, WrongEchoLeavesBytesThatTheNextAttemptFlushes) {
    auto f = fixtureWith(QStringLiteral("wrongecho@1-"));
    std::array<std::uint8_t, 16> data{};
    EXPECT_FALSE(link::ReadBlock(0x0000, 16, f->port, data, f->params));
    EXPECT_EQ(f->panel->exchanges(), 3);
    // Data and checksum stay unread after a wrong echo; the next attempt's
    // flush discards them and pauses 100 ms.
    EXPECT_EQ(f->clock.sleeps(), (Sleeps{milliseconds(50), milliseconds(100), milliseconds(50),
                                         milliseconds(100), milliseconds(50)}));
}

TEST(FailingReadBlock, ZeroRetriesNeverAsks) {
    auto f = fixtureWith(QString(), 0);
    std::array<std::uint8_t, 8> data{};
    EXPECT_FALSE(link::ReadBlock(0x0000, 8, f->port, data, f->params));
    EXPECT_TRUE(f->line().written().empty());
}

struct RecoveryCase {
    const char* faults;
    int exchanges;
};

class RecoveringReadBlock : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(RecoveringReadBlock, SucceedsOnALaterAttemptWithTheRightData) {
    auto f = fixtureWith(QString::fromLatin1(GetParam().faults));
    for (int i = 0; i < 16; ++i)
        f->panel->state().memory[static_cast<std::size_t>(0x20 + i)] =
            static_cast<std::uint8_t>(3 * i);
    std::array<std::uint8_t, 16> data{};
    ASSERT_TRUE(link::ReadBlock(0x0020, 16, f->port, data, f->params));
    EXPECT_EQ(f->panel->exchanges(), GetParam().exchanges);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(data[static_cast<std::size_t>(i)], 3 * i);
}

INSTANTIATE_TEST_SUITE_P(
    Protocol, RecoveringReadBlock,
    ::testing::Values(RecoveryCase{"noecho@1", 2}, RecoveryCase{"wrongsum@1-2", 3},
                      RecoveryCase{"dropbyte@1", 2}, RecoveryCase{"noise@1", 2},
                      RecoveryCase{"wrongecho@2", 1},
                      // Late but within the echo limit: the first attempt succeeds.
                      RecoveryCase{"delay@1:1500", 1},
                      // The first answer lands in the second attempt's wait.
                      RecoveryCase{"delay@1:5000", 2}));

TEST(ReadBlockPauses, OneSuccessfulAttemptPausesOnce) {
    auto f = fixtureWith(QString());
    std::array<std::uint8_t, 4> data{};
    ASSERT_TRUE(link::ReadBlock(0x0000, 4, f->port, data, f->params));
    EXPECT_EQ(f->clock.sleeps(), (Sleeps{milliseconds(50)}));
}

TEST(WriteBlockPauses, FailedAttemptsPauseBetweenButNotAfterTheLast) {
    auto f = fixtureWith(QStringLiteral("noecho@1-"));
    const std::array<std::uint8_t, 4> data{1, 2, 3, 4};
    EXPECT_FALSE(link::WriteBlock(0x0010, 4, data, f->port, f->params));
    EXPECT_EQ(f->panel->exchanges(), 3);
    EXPECT_EQ(f->clock.sleeps(), (Sleeps{milliseconds(50), milliseconds(50)}));
    // Each echo wait lasts until 5 whole seconds have passed (limit 4).
    EXPECT_EQ(f->clock.elapsed(), 3 * seconds(5) + 2 * milliseconds(50));
    EXPECT_EQ(f->panel->state().memory[0x10], 0);
}

TEST(WriteBlockPauses, ARejectedChecksumIsRetriedAndThenStored) {
    auto f = fixtureWith(QStringLiteral("wrongsum@1"));
    const std::array<std::uint8_t, 2> data{7, 9};
    ASSERT_TRUE(link::WriteBlock(0x0010, 2, data, f->port, f->params));
    EXPECT_EQ(f->panel->exchanges(), 2);
    EXPECT_EQ(f->clock.sleeps(), (Sleeps{milliseconds(50), milliseconds(100)}));
    EXPECT_EQ(f->panel->state().memory[0x11], 9);
}

TEST(WriteRangePauses, AcknowledgedBlocksAnd200msBetweenThem) {
    auto f = fixtureWith(QString());
    f->params.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo4);
    const std::vector<std::uint8_t> data(20, 0x33);
    ASSERT_TRUE(link::WriteRange(0x0000, 20, data, f->port, f->params));
    EXPECT_EQ(f->clock.sleeps(), (Sleeps{milliseconds(100), milliseconds(200), milliseconds(100),
                                         milliseconds(200), milliseconds(100)}));
}

TEST(RangeFailure, StopsAtTheFailingBlock) {
    // Exchanges 2 to 4 are the three attempts at the second block.
    auto f = fixtureWith(QStringLiteral("noecho@2-4"));
    f->params.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo4);
    std::vector<std::uint8_t> data(24);
    EXPECT_FALSE(link::ReadRange(0x0000, 24, data, f->port, f->params));
    EXPECT_EQ(f->panel->exchanges(), 4);
    const auto exchanges = f->line().exchanges();
    ASSERT_EQ(exchanges.size(), 4u);
    EXPECT_EQ(exchanges.back().address, 0x0008);
}

TEST(LostLine, FailsWithoutWaitingOutTheLimits) {
    auto f = fixtureWith(QStringLiteral("unplug@1"));
    std::array<std::uint8_t, 8> data{};
    EXPECT_FALSE(link::ReadBlock(0x0000, 8, f->port, data, f->params));
    EXPECT_EQ(f->clock.elapsed(), 3 * milliseconds(50));
    EXPECT_FALSE(f->port.lastError.isEmpty());
}

}  // namespace
}  // namespace talvo
