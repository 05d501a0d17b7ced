#include "tests/common/transfer/sections/SectionFixture.h"

#include "common/transfer/operations/EventLogCopy.h"
#include "common/transfer/operations/PanelOperations.h"

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

// A ring whose slot s holds the time s, the date 7000 + s and the code s % 200.
std::vector<std::uint8_t> NumberedRing(int slotCount) {
    std::vector<std::uint8_t> ring;
    for (int s = 0; s < slotCount; ++s) {
        const int date = 7000 + s;
        ring.insert(ring.end(),
                    {static_cast<std::uint8_t>(s >> 8), static_cast<std::uint8_t>(s & 0xFF),
                     static_cast<std::uint8_t>(date >> 8), static_cast<std::uint8_t>(date & 0xFF),
                     static_cast<std::uint8_t>(s % 200), 3});
    }
    return ring;
}

struct RingCase {
    int slotCount;
    int pointer;
    int firstSlot;  // the slot that lands in Eventi[0]
};

class EventRingCopy : public ::testing::TestWithParam<RingCase> {};

TEST_P(EventRingCopy, OldestFirstAndNothingBeyondTheRing) {
    const RingCase c = GetParam();
    config::Tag_Eventi eventi{};
    for (config::Tag_Evento& e : eventi) e.Evento = 77;
    transfer::CopyEvents(panel::DecodeEventRing(NumberedRing(c.slotCount), c.pointer), eventi);
    for (int i = 0; i < c.slotCount; ++i) {
        const int slot = (c.firstSlot + i) % c.slotCount;
        ASSERT_EQ(eventi[static_cast<std::size_t>(i)].Ora, slot) << "entry " << i;
        ASSERT_EQ(eventi[static_cast<std::size_t>(i)].Data, 7000 + slot);
        ASSERT_EQ(eventi[static_cast<std::size_t>(i)].Evento, slot % 200);
        ASSERT_EQ(eventi[static_cast<std::size_t>(i)].Dato, 3);
    }
    for (int i = c.slotCount; i < config::kEventSlots; ++i)
        ASSERT_EQ(eventi[static_cast<std::size_t>(i)].Evento, 77) << "entry " << i << " untouched";
}

INSTANTIATE_TEST_SUITE_P(Pointers, EventRingCopy,
                         ::testing::Values(RingCase{1000, 999, 0},  // newest last: stored order
                                           RingCase{1000, 0, 1},    // newest first slot
                                           RingCase{50, 10, 11},    // short ring, mid pointer
                                           RingCase{50, 49, 0},
                                           RingCase{50, 50, 0},      // at N: stored order
                                           RingCase{50, 255, 0},     // one-byte pointer beyond N
                                           RingCase{1000, 1000, 0},  // at N of the long ring
                                           RingCase{1000, 65535, 0}));

int BytesReadAt(const std::vector<SimulatedLine::Exchange>& exchanges, int first, int last) {
    int total = 0;
    for (const auto& e : exchanges)
        if (e.isRead && e.address >= first && e.address <= last) total += e.count;
    return total;
}

struct LogCase {
    std::uint8_t release;
    int slotCount;
    int pointerBytes;
};

class ReadEventLogFromPanel : public ::testing::TestWithParam<LogCase> {};

TEST_P(ReadEventLogFromPanel, ReadsTheWholeRingOldestFirst) {
    const LogCase c = GetParam();
    SectionFixture f(8, c.release);
    // More events than the ring holds, so it has wrapped.
    for (int k = 0; k < c.slotCount + 7; ++k)
        f.panel().appendEvent(
            {static_cast<std::uint16_t>(k), 9000, 1, static_cast<std::uint8_t>(k % 250)});
    ASSERT_TRUE(transfer::ReadEventLog(f.link.port, f.image, f.link.params));
    const auto stored = f.panel().events();
    ASSERT_EQ(static_cast<int>(stored.size()), c.slotCount);
    for (int i = 0; i < c.slotCount; ++i) {
        EXPECT_EQ(f.image.Eventi[static_cast<std::size_t>(i)].Ora,
                  stored[static_cast<std::size_t>(i)].time);
        EXPECT_EQ(f.image.Eventi[static_cast<std::size_t>(i)].Dato,
                  stored[static_cast<std::size_t>(i)].argument);
    }
    EXPECT_EQ(f.image.Eventi[static_cast<std::size_t>(c.slotCount - 1)].Ora, c.slotCount + 6)
        << "newest last";
    EXPECT_EQ(BytesReadAt(f.exchanges(), 0x53, 0x54), 2);
    EXPECT_EQ(BytesReadAt(f.exchanges(), 0xD4, 0x7FFF), 6 * c.slotCount);
    EXPECT_EQ(f.view.lastMaximum(), 6 * c.slotCount - 1);
    EXPECT_TRUE(f.progress.stopEnabled());
    EXPECT_FALSE(f.progress.visible());
}

INSTANTIATE_TEST_SUITE_P(Releases, ReadEventLogFromPanel,
                         ::testing::Values(LogCase{0x12, 50, 1}, LogCase{0x13, 1000, 2}));

TEST(ReadEventLogFromPanel, FailureNamesTheAddressAndKeepsTheEntries) {
    SectionFixture f(8, 0x13, QStringLiteral("noecho@3-"));
    f.image.Eventi[0].Evento = 42;
    EXPECT_FALSE(transfer::ReadEventLog(f.link.port, f.image, f.link.params));
    EXPECT_EQ(f.dialogs.lastText(), QStringLiteral("T10209 T10211: [$00D4]"));
    EXPECT_EQ(f.image.Eventi[0].Evento, 42);
    EXPECT_TRUE(f.flags.AbortRequested);
}

struct GuessCase {
    std::uint8_t panelRelease;
    const char* headerRelease;  // what the customer's header guessed
    int slotCount;              // what the panel holds
};

class IdentifiedEventLog : public ::testing::TestWithParam<GuessCase> {};

// The port is closed afterwards, so what was said is read from the transcript.
// The identity check comes first, so the header's guess never picks the
// ring's size: a 50-slot panel is not read as 1000 slots, nor the reverse.
TEST_P(IdentifiedEventLog, ReadsTheRingThePanelHas) {
    const GuessCase c = GetParam();
    SectionFixture f(8, c.panelRelease);
    f.useRelease(QString::fromLatin1(c.headerRelease));
    for (int k = 0; k < c.slotCount + 3; ++k)
        f.panel().appendEvent({static_cast<std::uint16_t>(k % 1440), 9000, 2, 1});
    ASSERT_TRUE(transfer::ReadIdentifiedEventLog(f.link.port, f.image, f.link.params));
    EXPECT_EQ(f.link.params.Rel_firmware,
              QStringLiteral("%1.%2").arg(c.panelRelease >> 4).arg(c.panelRelease & 0x0F));
    EXPECT_EQ(BytesReadAt(SimulatedLine::ExchangesIn(f.link.transcript), 0xD4, 0x7FFF),
              6 * c.slotCount);
    EXPECT_EQ(f.image.Eventi[static_cast<std::size_t>(c.slotCount - 1)].Evento, 2);
    EXPECT_FALSE(f.link.port.isOpen()) << "the port is closed afterwards";
    EXPECT_FALSE(f.progress.visible());
}

INSTANTIATE_TEST_SUITE_P(Guesses, IdentifiedEventLog,
                         ::testing::Values(GuessCase{0x12, "1.3", 50},
                                           GuessCase{0x13, "1.2", 1000}));

TEST(IdentifiedEventLog, ARefusedIdentityReadsNothing) {
    SectionFixture f(8, 0x14);
    f.useRelease(QStringLiteral("1.3"));
    f.image.Eventi[0].Evento = 42;
    EXPECT_FALSE(transfer::ReadIdentifiedEventLog(f.link.port, f.image, f.link.params));
    EXPECT_EQ(BytesReadAt(SimulatedLine::ExchangesIn(f.link.transcript), 0xD4, 0x7FFF), 0);
    EXPECT_EQ(f.image.Eventi[0].Evento, 42);
    EXPECT_FALSE(f.link.port.isOpen());
}

}  // namespace
}  // namespace talvo::test
