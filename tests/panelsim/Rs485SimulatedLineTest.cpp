#include "tests/support/link/SimulatedLine.h"

#include "panelsim/Rs485Personality.h"

#include <gtest/gtest.h>

namespace talvo::panelsim {
namespace {

using std::chrono::milliseconds;

const std::vector<std::uint8_t> kStatusRequest{0xF0, 0x00, 0x00, 0x2B, 0x00, 0x1B};

// The RS-485 panel on the in-process line, polled without waiting, as the
// monitor's timer does: write, let virtual time pass, count what arrived.
TEST(Rs485SimulatedLine, ServesStatusPollsAndGoesAwayForTheUnplugTime) {
    test::LinkFixture fixture(PanelState::factoryDefault(8, 0x13), QStringLiteral("unplug@2:2000"),
                              std::make_unique<Rs485Personality>());
    fixture.open();
    fixture.line().setAnswerLatency(milliseconds(60));
    link::CommWrite(fixture.port, kStatusRequest);
    EXPECT_EQ(link::CommAvailable(fixture.port), 0) << "the answer is still on the line";
    fixture.clock.advance(milliseconds(60));
    ASSERT_EQ(link::CommAvailable(fixture.port), 51);
    std::vector<std::uint8_t> reply(51);
    EXPECT_EQ(link::CommRead(fixture.port, reply), 51);
    EXPECT_EQ(std::vector<std::uint8_t>(reply.begin(), reply.begin() + 6), kStatusRequest);

    link::CommWrite(fixture.port, kStatusRequest);
    EXPECT_TRUE(fixture.port.handle->lineLost());
    link::CommClose(fixture.port);
    fixture.clock.advance(milliseconds(1999));
    EXPECT_FALSE(link::CommOpen(fixture.port)) << "still unplugged";
    fixture.clock.advance(milliseconds(1));
    ASSERT_TRUE(link::CommOpen(fixture.port)) << fixture.port.lastError.toStdString();
    link::CommWrite(fixture.port, kStatusRequest);
    fixture.clock.advance(milliseconds(60));
    EXPECT_EQ(link::CommAvailable(fixture.port), 51);
}

TEST(Rs485SimulatedLine, AnUnplugWithoutATimeNeverComesBack) {
    test::LinkFixture fixture(PanelState::factoryDefault(8, 0x13), QStringLiteral("unplug@1"),
                              std::make_unique<Rs485Personality>());
    fixture.open();
    link::CommWrite(fixture.port, kStatusRequest);
    link::CommClose(fixture.port);
    fixture.clock.advance(milliseconds(3'600'000));
    EXPECT_FALSE(link::CommOpen(fixture.port));
}

}  // namespace
}  // namespace talvo::panelsim
