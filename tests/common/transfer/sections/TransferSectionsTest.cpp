#include "tests/common/transfer/sections/SectionFixture.h"

#include "common/transfer/sections/TransferSections.h"

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

std::vector<QString> ShownTitles(const RecordingProgressSink& view) {
    std::vector<QString> titles;
    for (const auto& m : view.messages())
        if (m.action == ProgressAction::ShowLabel) titles.push_back(m.title);
    return titles;
}

TEST(TransferSections, FullReadOnModelThreeSkipsTheRemoteSections) {
    SectionFixture f(4, 0x12);
    f.panel().memory[0x30] = 0x2A;
    // The owner of the operation says it runs; the transfer leaves that alone.
    f.flags.TransferIdle = false;
    const transfer::TransferOutcome outcome =
        transfer::TransferSections(transfer::TransferMode::Read, transfer::SectionSet::all(),
                                   f.link.port, f.image, f.link.params);
    EXPECT_TRUE(outcome.started);
    EXPECT_TRUE(outcome.allSucceeded);
    EXPECT_EQ(outcome.moved, (std::vector<transfer::Section>{
                                 transfer::Section::Expansions, transfer::Section::Modules,
                                 transfer::Section::Zones, transfer::Section::Outputs,
                                 transfer::Section::PanelSettings}));
    EXPECT_EQ(ShownTitles(f.view), (std::vector<QString>{"T10100 - T10101", "T10100 - T10102",
                                                         "T10105", "T10106", "T10107"}));
    EXPECT_EQ(f.image.Uscite.PatternPreNac1, 0x2A);
    EXPECT_FALSE(f.flags.TransferIdle);
    EXPECT_FALSE(f.link.port.isOpen());
    EXPECT_FALSE(f.progress.visible());
}

TEST(TransferSections, OnlyTheChosenSectionsMoveInTheFixedOrder) {
    SectionFixture f;
    const transfer::TransferOutcome outcome = transfer::TransferSections(
        transfer::TransferMode::Send,
        transfer::SectionSet{transfer::Section::PanelSettings, transfer::Section::RemoteDevices},
        f.link.port, f.image, f.link.params);
    EXPECT_TRUE(outcome.allSucceeded);
    EXPECT_EQ(outcome.moved, (std::vector<transfer::Section>{transfer::Section::RemoteDevices,
                                                             transfer::Section::PanelSettings}));
}

TEST(TransferSections, AFailedSectionStopsAndKeepsWhatArrivedBefore) {
    SectionFixture f(8, 0x13, QStringLiteral("silent:exp1"));
    f.panel().memory[0x42] = 0b0000'1100;  // both boards, no modules
    f.panel().memory[0x00] = 0x71;         // zone 1 Salca
    f.panel().memory[0x30] = 0x2A;         // an output pattern
    const config::Tag_Uscite outputsBefore = f.image.Uscite;
    const transfer::TransferOutcome outcome =
        transfer::TransferSections(transfer::TransferMode::Read, transfer::SectionSet::all(),
                                   f.link.port, f.image, f.link.params);
    EXPECT_TRUE(outcome.started);
    EXPECT_FALSE(outcome.allSucceeded);
    EXPECT_EQ(outcome.moved,
              (std::vector<transfer::Section>{
                  transfer::Section::Expansions, transfer::Section::Modules,
                  transfer::Section::PowerStations, transfer::Section::RemoteDevices}));
    EXPECT_EQ(f.image.Espansioni[0].Presente, 1);
    EXPECT_EQ(f.image.ModuliExt[0].Presente, 0);
    EXPECT_EQ(f.image.Zone[0].Salca, 0x71) << "the panel board's zones arrived";
    EXPECT_EQ(f.image.Uscite, outputsBefore) << "outputs never read";
    EXPECT_TRUE(f.flags.TransferIdle);
    EXPECT_FALSE(f.link.port.isOpen());
}

TEST(TransferSections, RefusedModelMovesNothing) {
    SectionFixture f(2, 0x13);
    f.link.params.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
    f.dialogs.answerNext(DialogAnswer::No);
    const config::Tag_GlobalBuffer before = f.image;
    const transfer::TransferOutcome outcome =
        transfer::TransferSections(transfer::TransferMode::Send, transfer::SectionSet::all(),
                                   f.link.port, f.image, f.link.params);
    EXPECT_FALSE(outcome.started);
    EXPECT_FALSE(outcome.allSucceeded);
    ASSERT_EQ(f.dialogs.shown().size(), 1u);
    EXPECT_EQ(f.dialogs.shown()[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(f.panel().memory, panelsim::PanelState::factoryDefault(2, 0x13).memory);
    EXPECT_EQ(f.image, before);
    EXPECT_FALSE(f.link.port.isOpen());
}

TEST(TransferSections, ValveTimeTheFirmwareCannotHoldStopsTheSendBeforeTheFirstSection) {
    SectionFixture f(8, 0x10);
    f.link.params.text = [](int number) {
        return number == 10984 ? QStringLiteral("T10984 %1|%2|%3|%4|%5|%6") : NumberedText(number);
    };
    for (auto& board : f.image.Espansioni) board.Presente = 1;  // sent before the modules
    f.image.Zone[3].Sapri = 77;
    f.image.ModuliExt[0].Presente = 1;
    f.image.ModuliExt[0].ElettroOn = 300;  // 44 s on a 1.0 panel
    const auto memoryBefore = f.panel().memory;
    const transfer::TransferOutcome outcome =
        transfer::TransferSections(transfer::TransferMode::Send, transfer::SectionSet::all(),
                                   f.link.port, f.image, f.link.params);
    EXPECT_TRUE(outcome.started);
    EXPECT_FALSE(outcome.allSucceeded);
    EXPECT_TRUE(outcome.moved.empty());
    // The port is closed by now: its exchanges come from the fixture's transcript.
    for (const SimulatedLine::Exchange& e : SimulatedLine::ExchangesIn(f.link.transcript))
        EXPECT_TRUE(e.isRead) << "only the identity was read, at " << e.address;
    EXPECT_EQ(f.panel().memory, memoryBefore);
    ASSERT_EQ(f.dialogs.shown().size(), 1u);
    EXPECT_EQ(f.dialogs.lastText(), QStringLiteral("T10984 T10451 1 \"%1\"|300|ElettroOn|1.0|255|1")
                                        .arg(f.image.ModuliExt[0].Descrizione));
    EXPECT_TRUE(f.flags.TransferIdle);
    EXPECT_FALSE(f.link.port.isOpen());
}

TEST(TransferSections, AcceptedModelChangeDecidesTheSections) {
    SectionFixture f(8, 0x13);
    f.link.params.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo2);
    f.dialogs.answerNext(DialogAnswer::Yes);
    const transfer::TransferOutcome outcome = transfer::TransferSections(
        transfer::TransferMode::Read, transfer::SectionSet{transfer::Section::PowerStations},
        f.link.port, f.image, f.link.params);
    EXPECT_TRUE(outcome.allSucceeded);
    EXPECT_EQ(f.link.params.TipoCentrale, panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24));
    EXPECT_EQ(outcome.moved, (std::vector<transfer::Section>{transfer::Section::PowerStations}));
}

// Presses "Stop" on the given advance of the bar.
class StopOnAdvance final : public ProgressSink {
public:
    StopOnAdvance(link::TransferFlags& flags, int at) : flags_(flags), at_(at) {}
    void post(ProgressAction action, int) override {
        if (action == ProgressAction::Advance && ++advances_ == at_) flags_.AbortRequested = true;
    }
    void setSectionTitle(const QString&) override {}
    void setStopEnabled(bool) override {}
    void processEvents() override {}

private:
    link::TransferFlags& flags_;
    int at_;
    int advances_ = 0;
};

TEST(TransferSections, StopDuringTheZonesEndsTheTransfer) {
    SectionFixture f;
    f.panel().memory[0x42] = 0;  // no boards, no modules: one advance per presence read
    f.panel().memory[0x30] = 0x2A;
    // The identity, four presence reads, then the first block of the zones.
    StopOnAdvance stop(f.flags, 6);
    f.link.params.progress = &stop;
    const config::Tag_Uscite outputsBefore = f.image.Uscite;
    const transfer::TransferOutcome outcome =
        transfer::TransferSections(transfer::TransferMode::Read, transfer::SectionSet::all(),
                                   f.link.port, f.image, f.link.params);
    EXPECT_FALSE(outcome.allSucceeded);
    EXPECT_EQ(outcome.moved.size(), 4u);
    EXPECT_EQ(f.image.Uscite, outputsBefore);
    EXPECT_TRUE(f.dialogs.shown().empty());
    EXPECT_TRUE(f.flags.TransferIdle);
}

TEST(TransferSections, FullSendThenReadGivesTheSameSections) {
    SectionFixture f;
    f.image.Uscite.PatternRele = 0x0F;
    f.image.Centrale.Codice = 0x1234;
    f.image.Zone[20].Scaco = 99;
    f.image.ModuliExt[1].Zone_C = 0x10;
    for (auto& board : f.image.Espansioni) board.Presente = 1;
    for (auto& module : f.image.ModuliExt) module.Presente = 1;
    f.image.Stazioni[3].Presente = 1;
    f.image.Sinottici[1].Presente = 1;
    ASSERT_TRUE(transfer::TransferSections(transfer::TransferMode::Send,
                                           transfer::SectionSet::all(), f.link.port, f.image,
                                           f.link.params)
                    .allSucceeded);
    config::Tag_GlobalBuffer back = f.image;
    back.Uscite = {};
    back.Centrale.Codice = 0;
    back.Zone[20].Scaco = 0;
    back.ModuliExt[1].Zone_C = 0;
    back.Stazioni[3].Presente = 0;
    back.Sinottici[1].Presente = 0;
    ASSERT_TRUE(transfer::TransferSections(transfer::TransferMode::Read,
                                           transfer::SectionSet::all(), f.link.port, back,
                                           f.link.params)
                    .allSucceeded);
    back.Centrale.DataCentrale = f.image.Centrale.DataCentrale;
    back.Centrale.OraCentrale = f.image.Centrale.OraCentrale;
    EXPECT_EQ(back, f.image);
}

}  // namespace
}  // namespace talvo::test
