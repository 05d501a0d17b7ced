#include "panelsim/ConfigPortPersonality.h"
#include "panelsim/FrameParser.h"

#include "common/panel/FrameChecksum.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvo::panelsim {
namespace {

using Bytes = std::vector<std::uint8_t>;

Request makeRequest(bool isRead, std::uint16_t address, int count, Bytes data = {}) {
    Request r;
    r.isRead = isRead;
    r.address = address;
    r.count = count;
    const auto last = static_cast<std::uint16_t>(count - 1);
    r.header = {static_cast<std::uint8_t>(isRead ? 0xF0 : 0x0F),
                static_cast<std::uint8_t>(address & 0xFF), static_cast<std::uint8_t>(address >> 8),
                static_cast<std::uint8_t>(last & 0xFF), static_cast<std::uint8_t>(last >> 8)};
    r.header.push_back(panel::FrameChecksum(r.header));
    r.data = std::move(data);
    return r;
}

struct Panel {
    explicit Panel(std::uint8_t model = 8, std::uint8_t release = 0x13,
                   KeypadStatus keypadStatus = KeypadStatus::Byte)
        : state(PanelState::factoryDefault(model, release)), personality(keypadStatus) {
        conditions.hostTime = QDateTime(QDate(2026, 12, 13), QTime(9, 30));
    }
    // Data bytes of a read, after checking echo and checksum.
    Bytes read(std::uint16_t address, int count) {
        const Request request = makeRequest(true, address, count);
        const Bytes reply = personality.answer(request, state, conditions);
        EXPECT_EQ(reply.size(), static_cast<std::size_t>(count) + 7);
        if (reply.size() != static_cast<std::size_t>(count) + 7) return {};
        EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 6), request.header);
        const Bytes data(reply.begin() + 6, reply.end() - 1);
        EXPECT_EQ(reply.back(), panel::FrameChecksum(data));
        return data;
    }
    Bytes write(std::uint16_t address, const Bytes& data) {
        return personality.answer(makeRequest(false, address, static_cast<int>(data.size()), data),
                                  state, conditions);
    }
    Bytes command(bool isRead, std::uint16_t address, int count) {
        return personality.answer(
            makeRequest(isRead, address, count,
                        Bytes(isRead ? 0 : static_cast<std::size_t>(count), 0x5A)),
            state, conditions);
    }

    PanelState state;
    ConfigPortPersonality personality;
    ExchangeConditions conditions;
};

TEST(ConfigPort, IdentityGivesReleaseAndModel) {
    Panel panel(4, 0x12);
    EXPECT_EQ(panel.read(0x8001, 2), (Bytes{0x12, 4}));
}

TEST(ConfigPort, WriteIsEchoedAndStored) {
    Panel panel;
    const Bytes echo = panel.write(0x0030, {1, 2, 3});
    EXPECT_EQ(echo, makeRequest(false, 0x0030, 3).header);
    EXPECT_EQ(panel.read(0x002F, 5), (Bytes{0, 1, 2, 3, 0}));
}

TEST(ConfigPort, ClockRunsFromTheHostAndCanBeSet) {
    Panel panel;
    // 13 December 2026 is day 9843 since 2000; 09:30 is minute 570.
    EXPECT_EQ(panel.read(0x8000, 4), (Bytes{0x26, 0x73, 0x02, 0x3A}));
    panel.write(0x8000, {0x24, 0x9F, 0x02, 0x1C});  // day 9375, 09:00
    EXPECT_EQ(panel.read(0x8000, 4), (Bytes{0x24, 0x9F, 0x02, 0x1C}));
    panel.conditions.hostTime = panel.conditions.hostTime.addSecs(3600);
    EXPECT_EQ(panel.read(0x8000, 4), (Bytes{0x24, 0x9F, 0x02, 0x58}));
}

TEST(ConfigPort, LiveReadingsAreNineBytes) {
    Panel panel;
    panel.state.readings = {1, 2, 3, 4, 5, 6, 7, 8, 99};
    EXPECT_EQ(panel.read(0x8003, 9), (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 99}));
}

TEST(ConfigPort, CommandAddressesNeverAnswer) {
    Panel panel;
    EXPECT_TRUE(panel.command(true, 0xB280, 8).empty());
    EXPECT_TRUE(panel.command(false, 0xB020, 8).empty());
    EXPECT_TRUE(panel.command(true, 0xBF00, 8).empty());  // no device there
}

struct ModuleCase {
    int count;
    std::size_t statusIndex;
};

class ModuleExchange : public ::testing::TestWithParam<ModuleCase> {};

TEST_P(ModuleExchange, DataThenSpareThenStatus) {
    Panel panel;
    const int n = GetParam().count;
    Bytes data(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        data[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0x40 + i);
    panel.write(0x8002, data);
    panel.command(false, 0xB120, n);  // module 2 takes the mailbox
    panel.write(0x8002, Bytes(18, 0xEE));
    panel.command(true, 0xB120, n);  // and gives it back
    const Bytes mailbox = panel.read(0x8002, n + 2);
    EXPECT_EQ(Bytes(mailbox.begin(), mailbox.begin() + n), data);
    EXPECT_EQ(mailbox[GetParam().statusIndex], 0x00);

    panel.state.modules[1].fitted = false;
    panel.command(true, 0xB120, n);
    EXPECT_EQ(panel.read(0x8002, n + 2)[GetParam().statusIndex], 0xFF);
}

INSTANTIATE_TEST_SUITE_P(ConfigPort, ModuleExchange,
                         ::testing::Values(ModuleCase{8, 9}, ModuleCase{10, 11}));

TEST(ConfigPort, ExpansionImageBlocksAndReadings) {
    Panel panel;
    panel.write(0x8002, {9, 8, 7, 6, 5, 4, 3, 2});
    panel.command(false, 0xB280 + 3 * 8, 8);  // board 1, block 3
    EXPECT_EQ(panel.state.expansions[0].image[24], 9);
    EXPECT_EQ(panel.state.expansions[0].image[31], 2);

    panel.command(true, 0xB280 + 3 * 8, 8);
    EXPECT_EQ(panel.read(0x8002, 10), (Bytes{9, 8, 7, 6, 5, 4, 3, 2, 0, 0}));

    panel.state.expansions[1].readings = {11, 12, 13, 14, 15, 16, 17, 18};
    panel.command(true, 0xB314, 8);  // board 2 readings
    EXPECT_EQ(panel.read(0x8002, 10), (Bytes{11, 12, 13, 14, 15, 16, 17, 18, 0, 0}));
}

TEST(ConfigPort, SilentDeviceReportsFFAndKeepsItsData) {
    Panel panel;
    panel.state.expansions[0].image.fill(0x33);
    panel.conditions.silentDevices = {"exp1"};
    panel.write(0x8002, Bytes(10, 0));
    panel.command(true, 0xB280, 8);
    EXPECT_EQ(panel.read(0x8002, 10), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF}));
}

TEST(ConfigPort, KeypadTextsAreSelectedThenMoved) {
    Panel panel;
    const QByteArray name("Stairs north    ");
    // Select text 5 on keypad 3, store a name, select another, read back.
    panel.write(0x8002, {5});
    panel.command(false, 0xBA2B, 1);
    panel.write(0x8002, Bytes(name.begin(), name.end()));
    panel.command(false, 0xBA80, 16);
    EXPECT_EQ(panel.state.keypads[2].texts[5], name);

    panel.write(0x8002, {6});
    panel.command(false, 0xBA2B, 1);
    panel.command(true, 0xBA80, 16);
    EXPECT_EQ(panel.read(0x8002, 16), Bytes(16, ' '));  // an unset text reads as blanks

    panel.write(0x8002, {5});
    panel.command(false, 0xBA2B, 1);
    panel.command(true, 0xBA80, 16);
    EXPECT_EQ(panel.read(0x8002, 16), Bytes(name.begin(), name.end()));
}

// With --keypad-status none a keypad command moves the text and touches no
// other mailbox byte; a keypad that does not answer leaves the mailbox alone.
TEST(ConfigPort, KeypadsWithoutStatusMoveTheirTextOnly) {
    for (const KeypadStatus status : {KeypadStatus::Byte, KeypadStatus::None}) {
        Panel panel(8, 0x13, status);
        panel.state.keypads[0].texts[4] = QByteArray("Garage          ");
        panel.write(0x8002, {4});
        panel.command(false, 0xB82B, 1);
        panel.write(0x8002, Bytes(18, 0x77));
        panel.command(true, 0xB880, 16);
        Bytes expected(16, 0);
        const QByteArray text = panel.state.keypads[0].texts[4];
        std::copy(text.begin(), text.end(), expected.begin());
        if (status == KeypadStatus::Byte) {
            expected.insert(expected.end(), {0, 0});
        } else {
            expected.insert(expected.end(), {0x77, 0x77});
        }
        EXPECT_EQ(panel.read(0x8002, 18), expected) << static_cast<int>(status);

        panel.state.keypads[1].fitted = false;
        panel.write(0x8002, Bytes(18, 0x77));
        panel.command(true, 0xB980, 16);
        Bytes silent(18, 0x77);
        if (status == KeypadStatus::Byte) silent[17] = 0xFF;
        EXPECT_EQ(panel.read(0x8002, 18), silent) << static_cast<int>(status);
    }
}

}  // namespace
}  // namespace talvo::panelsim
