#include "tests/common/transfer/sections/SectionFixture.h"

#include "common/config/TimeUnits.h"

#include "common/link/Frames.h"
#include "common/transfer/sections/Sections.h"
#include "common/transfer/sections/WireCodec.h"

#include <gtest/gtest.h>

#include <functional>

namespace talvo::test {
namespace {

using Exchange = SimulatedLine::Exchange;

void FillZones(config::Tag_GlobalBuffer& image, int seed) {
    for (int z = 0; z < config::kPanelZones; ++z) {
        config::Tag_Zona& zone = image.Zone[static_cast<std::size_t>(z)];
        const auto v = [&](int k) {
            return static_cast<std::uint8_t>((seed + 7 * z + 31 * k) & 0xFF);
        };
        zone.Salca = v(1);
        zone.Scaco = v(2);
        zone.Srial = v(3);
        zone.Sapri = v(4);
        zone.TPreallarme = v(5);
        zone.TRicognizione = v(6);
        zone.Opt = v(7);
    }
}

bool SameWireFields(const config::Tag_Zona& a, const config::Tag_Zona& b) {
    return a.Salca == b.Salca && a.Scaco == b.Scaco && a.Srial == b.Srial && a.Sapri == b.Sapri &&
           a.TPreallarme == b.TPreallarme && a.TRicognizione == b.TRicognizione && a.Opt == b.Opt;
}

// Exchanges at one address, in order.
std::vector<Exchange> At(const std::vector<Exchange>& all, std::uint16_t address) {
    std::vector<Exchange> result;
    for (const Exchange& e : all)
        if (e.address == address) result.push_back(e);
    return result;
}

TEST(Sections, ZonesOfPanelAndBothBoardsGoThereAndBack) {
    SectionFixture f;
    f.image.Espansioni[0].Presente = 1;
    f.image.Espansioni[1].Presente = 1;
    FillZones(f.image, 3);
    const config::Tag_GlobalBuffer sent = f.image;
    ASSERT_TRUE(transfer::SendZones(f.link.port, f.image, f.link.params));
    EXPECT_EQ(f.panel().memory[0], sent.Zone[0].Salca);
    EXPECT_EQ(f.panel().memory[47], sent.Zone[7].TRicognizione);
    EXPECT_EQ(f.panel().expansions[1].image[0], sent.Zone[16].Salca);

    FillZones(f.image, 90);
    f.image.Zone[24].Salca = 5;
    ASSERT_TRUE(transfer::ReadZones(f.link.port, f.image, f.link.params));
    for (int z = 0; z < config::kPanelZones; ++z)
        EXPECT_TRUE(SameWireFields(f.image.Zone[static_cast<std::size_t>(z)],
                                   sent.Zone[static_cast<std::size_t>(z)]))
            << "zone " << z + 1;
    EXPECT_EQ(f.image.Zone[24].Salca, 5) << "zone 25 never travels";
    EXPECT_TRUE(f.dialogs.shown().empty());
}

TEST(Sections, ZoneReadWithRelease1_0ClearsBitFiveOnEveryBoard) {
    SectionFixture f(8, 0x10);
    f.image.Espansioni[0].Presente = 1;
    std::fill_n(f.panel().memory.begin() + 0x38, 8, 0xFF);
    f.panel().expansions[0].image.fill(0xFF);
    ASSERT_TRUE(transfer::ReadZones(f.link.port, f.image, f.link.params));
    for (int z = 0; z < 16; ++z)
        EXPECT_EQ(f.image.Zone[static_cast<std::size_t>(z)].Opt, 0xDF) << z;
}

TEST(Sections, SilentBoardOnBlockThreeLeavesItsZonesAndStops) {
    // Exchanges: 3 zone blocks, the planes, a mark in the mailbox, then per
    // board block the command and the mailbox read (each block unlike the
    // one before, so no more marks); block 3's command is the 12th.
    SectionFixture f(8, 0x13, QStringLiteral("silent@12-:exp1"));
    f.image.Espansioni[0].Presente = 1;
    auto& board = f.panel().expansions[0].image;
    for (std::size_t i = 0; i < board.size(); ++i) board[i] = static_cast<std::uint8_t>(0x30 + i);
    const config::Tag_Zona before = f.image.Zone[9];
    EXPECT_FALSE(transfer::ReadZones(f.link.port, f.image, f.link.params));
    EXPECT_EQ(f.image.Zone[9], before);
    ASSERT_EQ(f.dialogs.shown().size(), 1u);
    EXPECT_EQ(f.dialogs.lastText(), QStringLiteral("T10215 ") + f.image.Espansioni[0].Descrizione);
    EXPECT_EQ(f.dialogs.shown()[0].kind, MessageKind::Warning);
    EXPECT_TRUE(f.flags.AbortRequested);
    EXPECT_EQ(At(f.exchanges(), transfer::wire::ExpansionBlockCommand(0, 3)).size(), 1u);
    EXPECT_TRUE(At(f.exchanges(), transfer::wire::ExpansionBlockCommand(0, 4)).empty());
    EXPECT_FALSE(f.progress.visible());
}

TEST(Sections, SendZonesToASilentBoardFails) {
    SectionFixture f(8, 0x13, QStringLiteral("silent:exp2"));
    f.image.Espansioni[1].Presente = 1;
    EXPECT_FALSE(transfer::SendZones(f.link.port, f.image, f.link.params));
    EXPECT_EQ(f.dialogs.lastText(), QStringLiteral("T10215 ") + f.image.Espansioni[1].Descrizione);
}

TEST(Sections, OutputsMoveInTheirOrder) {
    SectionFixture f;
    f.image.Uscite = config::Tag_Uscite{1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(transfer::SendOutputs(f.link.port, f.image, f.link.params));
    const auto& m = f.panel().memory;
    EXPECT_EQ(std::vector<std::uint8_t>(m.begin() + 0x30, m.begin() + 0x35),
              (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(m[0x36], 6);
    EXPECT_EQ(m[0x40], 7);
    EXPECT_EQ(m[0x41], 8);
    f.image.Uscite = {};
    ASSERT_TRUE(transfer::ReadOutputs(f.link.port, f.image, f.link.params));
    EXPECT_EQ(f.image.Uscite, (config::Tag_Uscite{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<std::uint16_t> order;
    for (const Exchange& e : f.exchanges()) order.push_back(e.address);
    EXPECT_EQ(order, (std::vector<std::uint16_t>{0x30, 0x40, 0x36, 0x30, 0x40, 0x36}));
}

TEST(Sections, PanelSettingsMoveBigEndianInTheirOrder) {
    SectionFixture f;
    config::Tag_Centrale& c = f.image.Centrale;
    c.TOut_Tacitazione = 11;
    c.Finestra_Allarme = 12;
    c.Riarmo_Spegnimento = 13;
    c.Riarmo_Stabilizzaz = 4;
    c.Giorno_Notte = 0x0102;
    c.Notte_Giorno = config::kSwitchTimeOff;
    c.Codice = 0x5807;
    c.DataCentrale = 9000;
    c.OraCentrale = 600;
    c.Rit_Avviso = 0x1234;
    c.CodiceFineEstinzione = 0x4321;
    const config::Tag_Centrale sent = c;
    ASSERT_TRUE(transfer::SendPanelSettings(f.link.port, f.image, f.link.params));
    const auto& m = f.panel().memory;
    EXPECT_EQ(m[0x4A], 0x01);
    EXPECT_EQ(m[0x4B], 0x02);
    EXPECT_EQ(m[0x4E], 0x58);
    EXPECT_EQ(m[0x48], 0x12);
    EXPECT_EQ(m[0x51], 0x21);
    std::vector<std::uint16_t> sendOrder;
    for (const Exchange& e : f.exchanges()) sendOrder.push_back(e.address);
    EXPECT_EQ(sendOrder, (std::vector<std::uint16_t>{0x35, 0x8000, 0x37, 0x43, 0x4A, 0x48, 0x50}));

    c = config::Tag_Centrale{};
    ASSERT_TRUE(transfer::ReadPanelSettings(f.link.port, f.image, f.link.params));
    EXPECT_EQ(c, sent) << "the panel clock runs on, but not in virtual time";
    std::vector<std::uint16_t> readOrder;
    for (std::size_t i = sendOrder.size(); i < f.exchanges().size(); ++i)
        readOrder.push_back(f.exchanges()[i].address);
    EXPECT_EQ(readOrder, (std::vector<std::uint16_t>{0x35, 0x37, 0x43, 0x4A, 0x8000, 0x48, 0x50}));
}

// An image that never met a panel holds no clock; the panel gets the
// computer's, not 1 January 2000.
TEST(Sections, AnUnsetClockSendsTheComputersClock) {
    SectionFixture f;
    f.image.Centrale.DataCentrale = 0;
    f.image.Centrale.OraCentrale = 0;
    ASSERT_TRUE(transfer::SendPanelSettings(f.link.port, f.image, f.link.params));
    EXPECT_EQ(f.image.Centrale.DataCentrale, 0) << "the image itself is not changed";
    config::Tag_GlobalBuffer back = f.image;
    ASSERT_TRUE(transfer::ReadPanelSettings(f.link.port, back, f.link.params));
    const QDateTime now = f.link.clock.currentDateTime();
    EXPECT_EQ(back.Centrale.DataCentrale, config::PanelDays(now.date()));
    EXPECT_EQ(back.Centrale.OraCentrale, now.time().hour() * 60 + now.time().minute());

    // Day 0 at a later minute is a clock like any other.
    f.image.Centrale.OraCentrale = 1;
    ASSERT_TRUE(transfer::SendPanelSettings(f.link.port, f.image, f.link.params));
    ASSERT_TRUE(transfer::ReadPanelSettings(f.link.port, back, f.link.params));
    EXPECT_EQ(back.Centrale.DataCentrale, 0);
    EXPECT_EQ(back.Centrale.OraCentrale, 1);
}

TEST(Sections, SendExpansionsChangesOnlyBitsTwoAndThree) {
    SectionFixture f;
    f.panel().memory[0x42] = 0b1111'0111;
    f.image.Espansioni[0].Presente = 0;
    f.image.Espansioni[1].Presente = 1;
    ASSERT_TRUE(transfer::SendExpansions(f.link.port, f.image, f.link.params));
    EXPECT_EQ(f.panel().memory[0x42], 0b1111'1011);
}

TEST(Sections, PresenceByteAReadsIntoBoardsAndStations) {
    SectionFixture f;
    f.panel().memory[0x42] = 0b1010'0100;
    ASSERT_TRUE(transfer::ReadExpansions(f.link.port, f.image, f.link.params));
    ASSERT_TRUE(transfer::ReadPowerStations(f.link.port, f.image, f.link.params));
    EXPECT_EQ(f.image.Espansioni[0].Presente, 1);
    EXPECT_EQ(f.image.Espansioni[1].Presente, 0);
    const std::array<std::uint8_t, 4> stations{
        f.image.Stazioni[0].Presente, f.image.Stazioni[1].Presente, f.image.Stazioni[2].Presente,
        f.image.Stazioni[3].Presente};
    EXPECT_EQ(stations, (std::array<std::uint8_t, 4>{0, 1, 0, 1}));

    for (auto& s : f.image.Stazioni) s.Presente = 1;
    ASSERT_TRUE(transfer::SendPowerStations(f.link.port, f.image, f.link.params));
    EXPECT_EQ(f.panel().memory[0x42], 0b1111'0100);
}

TEST(Sections, SendRemoteDevicesOverwritesAllOfByteB) {
    SectionFixture f;
    f.panel().memory[0x45] = 0xFF;
    for (auto& lcd : f.image.Lcds) lcd.Presente = 0;
    f.image.Lcds[2].Presente = 1;
    for (auto& s : f.image.Sinottici) s.Presente = 0;
    f.image.Sinottici[0].Presente = 1;
    ASSERT_TRUE(transfer::SendRemoteDevices(f.link.port, f.image, f.link.params));
    EXPECT_EQ(f.panel().memory[0x45], 0b0001'0100);
    EXPECT_EQ(At(f.exchanges(), 0x45).size(), 1u) << "no read first";

    f.panel().memory[0x45] = 0b1000'0001;
    ASSERT_TRUE(transfer::ReadRemoteDevices(f.link.port, f.image, f.link.params));
    EXPECT_EQ(f.image.Lcds[0].Presente, 1);
    EXPECT_EQ(f.image.Lcds[2].Presente, 0);
    EXPECT_EQ(f.image.Sinottici[3].Presente, 1);
}

struct ModuleCase {
    std::uint8_t model;
    std::uint8_t release;
    int sendLength;
    int readLength;
};

class ModuleRoundTrip : public ::testing::TestWithParam<ModuleCase> {};

TEST_P(ModuleRoundTrip, DataTravelWithTheReleasesEncoding) {
    const ModuleCase c = GetParam();
    SectionFixture f(c.model, c.release);
    config::Tag_ModuloExt& m = f.image.ModuliExt[0];
    m.Presente = 1;
    m.ElettroOn = 120;
    m.Preestinz = 9;
    m.Zone_A = 0x81;
    m.Opzioni_A = 2;
    m.TInibizioneReset = 7;
    m.TPreestinzManuale = 8;
    f.image.ModuliExt[1].Presente = 0;
    const bool newer = c.release >= 0x11;
    ASSERT_TRUE(transfer::SendModules(f.link.port, f.image, f.link.params));
    EXPECT_EQ(f.panel().modules[0].data[0], newer ? 24 : 120);
    EXPECT_EQ(f.panel().memory[0x42] & 0x03, 0x01);
    const auto mailboxWrites = At(f.exchanges(), link::kMailboxAddress);
    ASSERT_FALSE(mailboxWrites.empty());
    EXPECT_EQ(mailboxWrites[0].count, c.sendLength + 2) << "the data, a spare byte, the mark";

    const std::size_t before = f.exchanges().size();
    f.image.ModuliExt[0] = config::Tag_ModuloExt{};
    ASSERT_TRUE(transfer::ReadModules(f.link.port, f.image, f.link.params));
    const auto all = f.exchanges();
    const std::vector<Exchange> readPart(all.begin() + static_cast<std::ptrdiff_t>(before),
                                         all.end());
    std::vector<Exchange> mailboxReads;
    for (const Exchange& e : At(readPart, link::kMailboxAddress))
        if (e.isRead) mailboxReads.push_back(e);
    // The mailbox is marked, then holds the module's reply; the second
    // module is not fitted.
    ASSERT_EQ(mailboxReads.size(), 1u);
    for (const Exchange& e : mailboxReads) EXPECT_EQ(e.count, c.readLength + 2);
    EXPECT_EQ(f.image.ModuliExt[0].Presente, 1);
    EXPECT_EQ(f.image.ModuliExt[0].ElettroOn, 120);
    EXPECT_EQ(f.image.ModuliExt[0].Zone_A, 0x81);
    EXPECT_EQ(f.image.ModuliExt[0].TInibizioneReset, c.readLength == 10 ? 7 : 0);
    EXPECT_EQ(f.image.ModuliExt[1].Presente, 0);
}

INSTANTIATE_TEST_SUITE_P(Releases, ModuleRoundTrip,
                         ::testing::Values(ModuleCase{8, 0x13, 10, 10}, ModuleCase{8, 0x10, 8, 8},
                                           ModuleCase{4, 0x12, 10, 8},
                                           ModuleCase{2, 0x13, 10, 10}));

TEST(Sections, ModuleReadOnModelThreeKeepsTheFieldsItDidNotReceive) {
    SectionFixture f(4, 0x12);
    f.panel().memory[0x42] = 0x01;
    f.panel().modules[0].data = {10, 1, 2, 3, 4, 5, 6, 7, 99, 98};
    f.image.ModuliExt[0].TInibizioneReset = 3;
    f.image.ModuliExt[0].TPreestinzManuale = 4;
    ASSERT_TRUE(transfer::ReadModules(f.link.port, f.image, f.link.params));
    EXPECT_EQ(f.image.ModuliExt[0].ElettroOn, 50);
    EXPECT_EQ(f.image.ModuliExt[0].Opzioni_B, 7);
    // Bytes 8 and 9 of this reply are the spare byte and the status.
    EXPECT_EQ(f.image.ModuliExt[0].TInibizioneReset, 3);
    EXPECT_EQ(f.image.ModuliExt[0].TPreestinzManuale, 4);
}

TEST(Sections, SilentModuleFailsWithItsName) {
    SectionFixture f(8, 0x13, QStringLiteral("silent:ext2"));
    f.panel().memory[0x42] = 0x03;
    EXPECT_FALSE(transfer::ReadModules(f.link.port, f.image, f.link.params));
    EXPECT_EQ(f.dialogs.lastText(), QStringLiteral("T10215 ") + f.image.ModuliExt[1].Descrizione);
    EXPECT_EQ(f.image.ModuliExt[0].Presente, 1) << "the first module was read";
    EXPECT_FALSE(f.flags.AbortRequested) << "a module read does not set the abort";

    f.dialogs.clear();
    f.image.ModuliExt[1].Presente = 1;
    EXPECT_FALSE(transfer::SendModules(f.link.port, f.image, f.link.params))
        << "the status after the command reveals the silent module";
    EXPECT_EQ(f.dialogs.lastText(), QStringLiteral("T10215 ") + f.image.ModuliExt[1].Descrizione);
}

// The valve time travels in one byte: the seconds below firmware 1.1, units
// of 5 s from 1.1. A value that byte cannot carry would wrap (300 s as 44 on
// 1.0, 1280 s as 0 = no limit on 1.1) or be cut (7 s as 5 s).
struct ValveTimeCase {
    std::uint8_t release;
    std::int32_t seconds;
    int wireByte;  // -1: refused before anything is sent
};

class ValveTimeOnTheWire : public ::testing::TestWithParam<ValveTimeCase> {};

// Text 10984 as its arguments, so that the test sees what the message names.
QString ArgumentsText(int number) {
    return number == 10984 ? QStringLiteral("%1|%2|%3|%4|%5|%6") : NumberedText(number);
}

TEST_P(ValveTimeOnTheWire, SendsOnlyWhatTheFirmwaresByteHolds) {
    const ValveTimeCase c = GetParam();
    SectionFixture f(8, c.release);
    f.link.params.text = ArgumentsText;
    f.image.ModuliExt[0].Presente = 0;
    config::Tag_ModuloExt& m = f.image.ModuliExt[1];
    m.Presente = 1;
    m.Descrizione = QStringLiteral("Kitchen");
    m.ElettroOn = c.seconds;
    const auto memoryBefore = f.panel().memory;
    const auto moduleBefore = f.panel().modules[1].data;

    const bool sent = transfer::SendModules(f.link.port, f.image, f.link.params);

    if (c.wireByte >= 0) {
        ASSERT_TRUE(sent);
        EXPECT_EQ(f.panel().modules[1].data[0], c.wireByte);
        return;
    }
    EXPECT_FALSE(sent);
    EXPECT_TRUE(f.exchanges().empty()) << "nothing went on the line";
    EXPECT_EQ(f.panel().memory, memoryBefore);
    EXPECT_EQ(f.panel().modules[1].data, moduleBefore);
    EXPECT_TRUE(f.flags.AbortRequested);
    const bool newer = c.release >= 0x11;
    EXPECT_EQ(f.dialogs.lastText(), QStringLiteral("T10451 2 \"Kitchen\"|%1|ElettroOn|%2|%3|%4")
                                        .arg(c.seconds)
                                        .arg(f.link.params.Rel_firmware)
                                        .arg(newer ? 1275 : 255)
                                        .arg(newer ? 5 : 1));
}

INSTANTIATE_TEST_SUITE_P(
    FirmwareAndValue, ValveTimeOnTheWire,
    ::testing::Values(ValveTimeCase{0x10, 0, 0}, ValveTimeCase{0x10, 7, 7},
                      ValveTimeCase{0x10, 255, 255}, ValveTimeCase{0x10, 256, -1},
                      ValveTimeCase{0x10, 300, -1}, ValveTimeCase{0x10, -1, -1},
                      ValveTimeCase{0x11, 0, 0}, ValveTimeCase{0x11, 300, 60},
                      ValveTimeCase{0x11, 1275, 255}, ValveTimeCase{0x11, 1280, -1},
                      ValveTimeCase{0x11, 7, -1}, ValveTimeCase{0x13, 1300, -1},
                      ValveTimeCase{0x13, -5, -1}, ValveTimeCase{0x13, 1270, 254}));

TEST(Sections, ModuleNotFittedIsNotCheckedForTheWire) {
    SectionFixture f(8, 0x10);
    f.image.ModuliExt[0].Presente = 0;
    f.image.ModuliExt[0].ElettroOn = 1000;  // not sent, so not refused
    f.image.ModuliExt[1].Presente = 0;
    EXPECT_TRUE(transfer::SendModules(f.link.port, f.image, f.link.params));
}

TEST(Sections, FailedBlockNamesItsAddressAndSetsTheAbort) {
    SectionFixture f(8, 0x13, QStringLiteral("noecho@2-"));
    EXPECT_FALSE(transfer::ReadOutputs(f.link.port, f.image, f.link.params));
    EXPECT_EQ(f.dialogs.lastText(), QStringLiteral("T10209 T10211: [$0040]"));
    EXPECT_TRUE(f.flags.AbortRequested);
    EXPECT_FALSE(f.progress.visible());

    SectionFixture g(8, 0x13, QStringLiteral("noecho"));
    EXPECT_FALSE(transfer::SendPanelSettings(g.link.port, g.image, g.link.params));
    EXPECT_EQ(g.dialogs.lastText(), QStringLiteral("T10210 T10211: [$0035]"));
}

struct MaximumCase {
    const char* name;
    std::uint8_t model;
    int boards;
    std::function<bool(SectionFixture&)> run;
    int maximum;
    bool stoppable;
};

TEST(Sections, ProgressMaximaAndStopButton) {
    const auto read = [](auto op) {
        return [op](SectionFixture& f) { return op(f.link.port, f.image, f.link.params); };
    };
    const std::vector<MaximumCase> cases{
        {"ReadZones 8/24", 8, 2, read(transfer::ReadZones), 54 + 2 * 69, true},
        {"ReadZones 4", 4, 0, read(transfer::ReadZones), 54, true},
        {"SendZones 8/24", 8, 1, read(transfer::SendZones), 54 + 181, false},
        {"ReadOutputs", 8, 0, read(transfer::ReadOutputs), 5, true},
        {"SendOutputs", 8, 0, read(transfer::SendOutputs), 5, false},
        {"ReadPanelSettings", 8, 0, read(transfer::ReadPanelSettings), 11, true},
        {"SendPanelSettings", 8, 0, read(transfer::SendPanelSettings), 12, false},
        {"ReadModules", 8, 0, read(transfer::ReadModules), 8, true},
        {"SendModules", 8, 0, read(transfer::SendModules), 7, false},
        {"ReadExpansions", 8, 0, read(transfer::ReadExpansions), 1, false},
        {"SendRemoteDevices", 8, 0, read(transfer::SendRemoteDevices), 1, false},
    };
    for (const MaximumCase& c : cases) {
        SectionFixture f(c.model);
        for (int b = 0; b < 2; ++b)
            f.image.Espansioni[static_cast<std::size_t>(b)].Presente = b < c.boards;
        ASSERT_TRUE(c.run(f)) << c.name;
        EXPECT_EQ(f.view.lastMaximum(), c.maximum) << c.name;
        EXPECT_EQ(f.progress.stopEnabled(), c.stoppable) << c.name;
        EXPECT_FALSE(f.progress.visible()) << c.name;
    }
}

// Presses "Stop" when the bar has advanced `after` times.
class StopAfterAdvances final : public ProgressSink {
public:
    StopAfterAdvances(link::TransferFlags& flags, int after) : flags_(flags), after_(after) {}
    void post(ProgressAction action, int) override {
        if (action == ProgressAction::Advance && ++advances_ == after_)
            flags_.AbortRequested = true;
        if (action == ProgressAction::Hide) hidden_ = true;
    }
    void setSectionTitle(const QString&) override {}
    void setStopEnabled(bool) override {}
    void processEvents() override {}
    [[nodiscard]] bool hidden() const { return hidden_; }

private:
    link::TransferFlags& flags_;
    int after_;
    int advances_ = 0;
    bool hidden_ = false;
};

TEST(Sections, StopEndsTheReadAfterTheCurrentStep) {
    SectionFixture f;
    f.panel().memory[0x30] = 0x55;
    f.panel().memory[0x40] = 0x66;
    StopAfterAdvances stop(f.flags, 1);
    f.link.params.progress = &stop;
    const std::uint8_t pgmBefore = f.image.Uscite.FunzionePGM;
    EXPECT_FALSE(transfer::ReadOutputs(f.link.port, f.image, f.link.params));
    EXPECT_EQ(f.image.Uscite.PatternPreNac1, 0x55) << "the step under way completed";
    EXPECT_EQ(f.image.Uscite.FunzionePGM, pgmBefore) << "the next step never ran";
    EXPECT_EQ(f.exchanges().size(), 1u);
    EXPECT_TRUE(stop.hidden());
    EXPECT_TRUE(f.dialogs.shown().empty()) << "a stop shows no message";
}

TEST(Sections, PendingAbortMovesNothing) {
    SectionFixture f;
    StopAfterAdvances stop(f.flags, 0);
    f.link.params.progress = &stop;
    f.flags.AbortRequested = true;
    EXPECT_FALSE(transfer::SendZones(f.link.port, f.image, f.link.params));
    EXPECT_TRUE(f.exchanges().empty());
}

}  // namespace
}  // namespace talvo::test
