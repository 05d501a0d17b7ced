#include "tests/support/TestFolders.h"
#include "tests/support/link/SimulatedLine.h"

#include "common/config/ConfigReset.h"
#include "common/i18n/ConsoleText.h"
#include "common/i18n/LanguageTable.h"
#include "common/transfer/compare/ConfigCompare.h"

#include <gtest/gtest.h>

#include <functional>

namespace talvo::transfer {
namespace {

constexpr std::uint8_t kModel8_24 = panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
constexpr std::uint8_t kModel2 = panel::PanelTypeByte(panel::PanelTypeCode::Talvo2);
constexpr std::uint8_t kModel4 = panel::PanelTypeByte(panel::PanelTypeCode::Talvo4);

// A reset 8/24 configuration with both expansion boards and both modules
// fitted, so every field exists on both sides.
config::Tag_GlobalBuffer FullConfiguration() {
    config::Tag_GlobalBuffer image;
    config::Tag_Cliente cliente;
    config::ResetImage(image, cliente,
                       {test::NumberedText, QStringLiteral("0001"), QDateTime::currentDateTime()});
    for (auto& board : image.Espansioni) board.Presente = 1;
    for (auto& module : image.ModuliExt) module.Presente = 1;
    return image;
}

CompareScope Scope(std::uint8_t model = kModel8_24, const char* firmware = "1.3") {
    return {model, QString::fromLatin1(firmware), SectionSet::all()};
}

std::vector<FieldDifference> Compare(const config::Tag_GlobalBuffer& panel,
                                     const config::Tag_GlobalBuffer& stored,
                                     const CompareScope& scope = Scope()) {
    // The one text with places for numbers gets them.
    const auto text = [](int number) {
        return number == i18n::kBoardZonesText ? QStringLiteral("Zones %1 to %2")
                                               : test::NumberedText(number);
    };
    return CompareImages(panel, stored, scope, text);
}

struct FieldCase {
    const char* what;
    std::function<void(config::Tag_GlobalBuffer&)> change;  // applied to the panel's image
    FieldDifference expected;
};

class EachFieldKind : public ::testing::TestWithParam<FieldCase> {};

TEST_P(EachFieldKind, OneChangeOnThePanelIsOneNamedDifference) {
    SCOPED_TRACE(GetParam().what);
    const config::Tag_GlobalBuffer stored = FullConfiguration();
    config::Tag_GlobalBuffer panel = stored;
    GetParam().change(panel);
    const std::vector<FieldDifference> differences = Compare(panel, stored);
    ASSERT_EQ(differences.size(), 1u);
    const FieldDifference& got = differences.front();
    const FieldDifference& want = GetParam().expected;
    EXPECT_EQ(got.section, want.section);
    EXPECT_EQ(got.key.toStdString(), want.key.toStdString());
    EXPECT_EQ(got.field.toStdString(), want.field.toStdString());
    EXPECT_EQ(got.panelValue.toStdString(), want.panelValue.toStdString());
    EXPECT_EQ(got.storedValue.toStdString(), want.storedValue.toStdString());
    EXPECT_EQ(SectionsThatDiffer(differences), SectionSet{want.section});
}

INSTANTIATE_TEST_SUITE_P(
    EverySection, EachFieldKind,
    ::testing::Values(
        FieldCase{
            "LCD keypad (fitted)",
            [](auto& p) { p.Lcds[2].Presente = 1; },
            {Section::RemoteDevices, "Lcds[2].Presente", "T10477 3 - T11140", "T11129", "T11130"}},
        FieldCase{"module valve time (number)",
                  [](auto& p) { p.ModuliExt[1].ElettroOn = 30; },
                  {Section::Modules, "ModuliExt[1].ElettroOn", "T10451 2 - T11160", "30", "0"}},
        FieldCase{
            "module starting zones (steps)",
            [](auto& p) { p.ModuliExt[0].Zone_B = 0x05; },
            {Section::Modules, "ModuliExt[0].Zone_B", "T10451 1 - T11163", "10100000", "00000000"}},
        FieldCase{
            "module reset inhibition (1.1 on)",
            [](auto& p) { p.ModuliExt[0].TInibizioneReset = 9; },
            {Section::Modules, "ModuliExt[0].TInibizioneReset", "T10451 1 - T11168", "9", "0"}},
        FieldCase{"power station (fitted)",
                  [](auto& p) { p.Stazioni[3].Presente = 1; },
                  {Section::PowerStations, "Stazioni[3].Presente", "T10475 4 - T11140", "T11129",
                   "T11130"}},
        FieldCase{"synoptic panel",
                  [](auto& p) { p.Sinottici[0].Presente = 1; },
                  {Section::RemoteDevices, "Sinottici[0].Presente", "T10478 1 - T11140", "T11129",
                   "T11130"}},
        FieldCase{"zone time (5 s units, capped)",
                  [](auto& p) { p.Zone[2].TPreallarme = 200; },
                  {Section::Zones, "Zone[2].TPreallarme", "T10400 3 - T10401", "600", "60"}},
        FieldCase{"zone threshold",
                  [](auto& p) { p.Zone[13].Scaco = 51; },
                  {Section::Zones, "Zone[13].Scaco", "T10400 14 - T10416", "2,82", "13,32"}},
        FieldCase{"zone option bit",
                  [](auto& p) { p.Zone[20].Opt |= 0x01; },
                  {Section::Zones, "Zone[20].Opt.bit0", "T10400 21 - T10405", "T11127", "T11128"}},
        FieldCase{"output pattern (steps)",
                  [](auto& p) { p.Uscite.PatternPreNac2 = 0x81; },
                  {Section::Outputs, "Uscite.PatternPreNac2", "T11142", "10000001", "00000000"}},
        FieldCase{"output delay (5 s units)",
                  [](auto& p) { p.Uscite.TempoRitardo = 2; },
                  {Section::Outputs, "Uscite.TempoRitardo", "T11146", "10", "60"}},
        FieldCase{"switch time",
                  [](auto& p) { p.Centrale.Giorno_Notte = 7 * 60 + 30; },
                  {Section::PanelSettings, "Centrale.Giorno_Notte", "T11154", "07:30", "00:00"}},
        FieldCase{"switch time off",
                  [](auto& p) { p.Centrale.Notte_Giorno = 0xFFFF; },
                  {Section::PanelSettings, "Centrale.Notte_Giorno", "T11155", "T11131", "00:00"}},
        FieldCase{"BCD code",
                  [](auto& p) { p.Centrale.Codice = 0x1234; },
                  {Section::PanelSettings, "Centrale.Codice", "T11156", "1234", "5807"}},
        FieldCase{"plain number",
                  [](auto& p) { p.Centrale.Rit_Avviso = 25; },
                  {Section::PanelSettings, "Centrale.Rit_Avviso", "T11157", "25", "1"}}));

TEST(ConfigCompare, EqualImagesHaveNoDifference) {
    const config::Tag_GlobalBuffer stored = FullConfiguration();
    EXPECT_TRUE(Compare(stored, stored).empty());
}

TEST(ConfigCompare, WhatThePanelDoesNotKeepIsNoDifference) {
    const config::Tag_GlobalBuffer stored = FullConfiguration();
    config::Tag_GlobalBuffer panel = stored;
    panel.Zone[2].Descrizione = QStringLiteral("Kitchen");
    panel.Zone[24].TPreallarme = 1;
    panel.ModuliExt[0].Descrizione = QStringLiteral("Server room");
    panel.Centrale.DataCentrale = 9000;
    panel.Centrale.OraCentrale = 600;
    panel.Centrale.Automatico_Giorno = 1;
    panel.Eventi[0].Evento = 3;
    panel.LettureZone[0] = 7;
    EXPECT_TRUE(Compare(panel, stored).empty());
}

TEST(ConfigCompare, DifferencesComeInTransferOrder) {
    const config::Tag_GlobalBuffer stored = FullConfiguration();
    config::Tag_GlobalBuffer panel = stored;
    panel.Centrale.Riarmo_Spegnimento = 3;
    panel.Zone[0].Sapri = 10;
    panel.ModuliExt[0].Preestinz = 9;
    const auto differences = Compare(panel, stored);
    ASSERT_EQ(differences.size(), 3u);
    EXPECT_EQ(differences[0].section, Section::Modules);
    EXPECT_EQ(differences[1].section, Section::Zones);
    EXPECT_EQ(differences[2].section, Section::PanelSettings);
    EXPECT_EQ(SectionsThatDiffer(differences),
              (SectionSet{Section::Modules, Section::Zones, Section::PanelSettings}));
}

TEST(ConfigCompare, BoardMissingOnThePanelMovesItsZonesToo) {
    const config::Tag_GlobalBuffer stored = FullConfiguration();
    config::Tag_GlobalBuffer panel = stored;
    panel.Espansioni[1].Presente = 0;
    panel.Zone[17].Sapri = 1;  // not read from a missing board: not compared
    const auto differences = Compare(panel, stored);
    ASSERT_EQ(differences.size(), 2u);
    EXPECT_EQ(differences[0].key, QStringLiteral("Espansioni[1].Presente"));
    EXPECT_EQ(differences[0].field, QStringLiteral("T104742 - T11140"));
    EXPECT_EQ(differences[1].section, Section::Zones);
    EXPECT_EQ(differences[1].field, QStringLiteral("Zones 17 to 24"));
    EXPECT_EQ(differences[1].panelValue, QStringLiteral("T11130"));

    // A board the panel has and the configuration has not is one difference:
    // the send takes it away and its zones stay as they are.
    EXPECT_EQ(Compare(stored, panel).size(), 1u);
}

TEST(ConfigCompare, ModelDecidesWhichEntriesExist) {
    const config::Tag_GlobalBuffer stored = FullConfiguration();
    config::Tag_GlobalBuffer panel = stored;
    panel.Zone[1].Srial = 1;        // zone 2: every model
    panel.Zone[3].Srial = 1;        // zone 4: not on the 2-zone model
    panel.Zone[9].Srial = 1;        // zone 10: 8/24 only
    panel.ModuliExt[1].Zone_A = 1;  // second module: 8/24 only
    panel.Espansioni[0].Presente = 0;
    panel.Stazioni[0].Presente = 1;
    panel.Lcds[0].Presente = 1;
    EXPECT_EQ(Compare(panel, stored, Scope(kModel2)).size(), 1u);
    EXPECT_EQ(Compare(panel, stored, Scope(kModel4)).size(), 2u);
    // 8/24: zones 2 and 4, the module, the board (and, the board missing,
    // its zones instead of zone 10), the station and the keypad.
    EXPECT_EQ(Compare(panel, stored, Scope(kModel8_24)).size(), 7u);
}

TEST(ConfigCompare, OnlyTheChosenSectionsAreCompared) {
    const config::Tag_GlobalBuffer stored = FullConfiguration();
    config::Tag_GlobalBuffer panel = stored;
    panel.Zone[0].Opt ^= 0x10;
    panel.Uscite.FunzionePGM ^= 0x02;
    CompareScope scope = Scope();
    scope.sections = SectionSet{Section::Outputs};
    const auto differences = Compare(panel, stored, scope);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].key, QStringLiteral("Uscite.FunzionePGM"));
}

TEST(ConfigCompare, ValuesTheWireCannotCarryCompareAsTheyWouldArrive) {
    config::Tag_GlobalBuffer stored = FullConfiguration();
    config::Tag_GlobalBuffer panel = stored;
    // From 1.1 the valve time travels in units of 5 s: 33 s arrives as 30.
    stored.ModuliExt[0].ElettroOn = 33;
    panel.ModuliExt[0].ElettroOn = 30;
    EXPECT_TRUE(Compare(panel, stored, Scope(kModel8_24, "1.1")).empty());
    panel.ModuliExt[0].ElettroOn = 25;
    const auto differences = Compare(panel, stored, Scope(kModel8_24, "1.1"));
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].storedValue, QStringLiteral("33")) << "shown as entered";

    // Below 1.1 a read clears Opt bit 5, the 1.1 module fields do not exist
    // and the pre-extinguishing time is in units of 5 s.
    config::Tag_GlobalBuffer old = FullConfiguration();
    old.Zone[4].Opt |= 0x20;
    old.ModuliExt[0].TPreestinzManuale = 20;
    config::Tag_GlobalBuffer oldPanel = FullConfiguration();
    oldPanel.ModuliExt[0].Preestinz = 6;
    const auto before1_1 = Compare(oldPanel, old, Scope(kModel8_24, "1.0"));
    ASSERT_EQ(before1_1.size(), 1u);
    EXPECT_EQ(before1_1[0].key, QStringLiteral("ModuliExt[0].Preestinz"));
    EXPECT_EQ(before1_1[0].panelValue, QStringLiteral("30"));
    EXPECT_EQ(before1_1[0].storedValue, QStringLiteral("20"));
}

TEST(ConfigCompare, ModuleOnOneSideOnlyIsItsPresenceAlone) {
    const config::Tag_GlobalBuffer stored = FullConfiguration();
    config::Tag_GlobalBuffer panel = stored;
    panel.ModuliExt[0].Presente = 0;
    panel.ModuliExt[0].Zone_A = 0xFF;
    const auto differences = Compare(panel, stored);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].key, QStringLiteral("ModuliExt[0].Presente"));
}

TEST(ConfigCompare, Bit7IsNamedByTheZoneType) {
    config::Tag_GlobalBuffer stored = FullConfiguration();
    stored.Zone[0].Opt = 0x20;  // double-output gas sensor: bit 7 is the pass-through
    config::Tag_GlobalBuffer panel = stored;
    panel.Zone[0].Opt = 0xA0;
    auto differences = Compare(panel, stored);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].field, QStringLiteral("T10400 1 - T10503"));
    stored.Zone[0].Opt = 0x00;
    panel.Zone[0].Opt = 0x80;
    differences = Compare(panel, stored);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].field, QStringLiteral("T10400 1 - T10472"));
}

TEST(ConfigCompare, EveryNameAndValueHasItsTextInBothLanguages) {
    // Every comparable field differs, and every entry exists.
    config::Tag_GlobalBuffer stored = FullConfiguration();
    for (auto& device : stored.Stazioni) device.Presente = 1;
    for (auto& device : stored.Lcds) device.Presente = 1;
    config::Tag_GlobalBuffer panel = stored;
    for (auto& device : panel.Stazioni) device.Presente = 0;
    for (auto& device : panel.Lcds) device.Presente = 0;
    for (auto& device : panel.Sinottici) device.Presente = 1;
    for (auto& zone : panel.Zone) {
        zone.TPreallarme = zone.TRicognizione = 1;
        zone.Sapri = zone.Srial = zone.Salca = zone.Scaco = 1;
        zone.Opt = static_cast<std::uint8_t>(~zone.Opt);
    }
    for (auto& module : panel.ModuliExt) {
        module.ElettroOn = 5;
        module.Preestinz = module.Zone_A = module.Zone_B = module.Zone_C = module.Zone_D = 1;
        module.Opzioni_A = module.Opzioni_B = module.TInibizioneReset = 1;
        module.TPreestinzManuale = 1;
    }
    panel.Uscite = {1, 1, 1, 1, 1, 1, 2, 1};
    panel.Centrale = {1, 1, 1, 1, 0xFFFF, 1, 1, 1, 0, 0, 0, 0, 2};
    for (const char* language : {"English", "Italiano"}) {
        i18n::LanguageTable table;
        const QString name = QString::fromLatin1(language);
        ASSERT_TRUE(table.loadFile(test::ResourcesFolder() + QStringLiteral("/language/") + name +
                                   QLatin1Char('/') + name + QStringLiteral(".ln5")));
        const auto differences = CompareImages(
            panel, stored, Scope(), [&](int number) { return table.lookupText(number); });
        // 24 zones of 14 fields, 2 modules of 10 (both fitted), 8 outputs, 9 panel settings,
        // 12 devices; power stations and keypads fitted on one side only.
        EXPECT_EQ(differences.size(), 24u * 14 + 2 * 10 + 8 + 9 + 12) << language;
        for (const FieldDifference& d : differences) {
            SCOPED_TRACE(d.key.toStdString());
            EXPECT_FALSE(d.field.startsWith(QLatin1Char(' ')));
            EXPECT_FALSE(d.field.endsWith(QLatin1Char(' ')));
            EXPECT_FALSE(d.field.contains(QStringLiteral(" -  ")));
            EXPECT_FALSE(d.panelValue.isEmpty());
            EXPECT_FALSE(d.storedValue.isEmpty());
        }
    }
}

}  // namespace
}  // namespace talvo::transfer
