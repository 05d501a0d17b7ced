#include "common/config/ConfigReset.h"
#include "common/config/ImageLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvo {
namespace {

// Texts as a language table would give them; records the order of lookups.
struct RecordingTexts {
    std::vector<int> asked;
    config::TextLookup lookup() {
        return [this](int number) {
            asked.push_back(number);
            switch (number) {
                case config::kZoneNameText:
                    return QStringLiteral("Zone");
                case config::kModuleNameText:
                    return QStringLiteral("Module");
                case config::kExpansionNameText:
                    return QStringLiteral("Exp");
                case config::kStationNameText:
                    return QStringLiteral("Station");
                case config::kLcdNameText:
                    return QStringLiteral("Keypad");
                case config::kSynopticNameText:
                    return QStringLiteral("Mimic");
                default:
                    return QString();
            }
        };
    }
};

const QDateTime kNow(QDate(2026, 12, 13), QTime(9, 30));

config::ResetSources Sources(RecordingTexts& texts) {
    return {texts.lookup(), QStringLiteral("0042"), kNow};
}

TEST(ConfigReset, HeaderTakesItsDefaults) {
    config::Tag_Cliente cliente;
    cliente.SerialCli = 17;
    cliente.Nome = QStringLiteral("Rossi");
    cliente.NotaPresente = true;
    cliente.TipoCentrale = '4';
    cliente.Rel_firmware = QStringLiteral("1.0");

    config::ResetCustomer(cliente, QStringLiteral("0007"), kNow);

    config::Tag_Cliente expected;
    expected.TipoCentrale = '3';
    expected.Rel_firmware = QStringLiteral("1.3");
    expected.CodiceCliente = QStringLiteral("0007");
    expected.DataUltModifica = kNow;
    EXPECT_EQ(cliente, expected);
}

TEST(ConfigReset, ImageHasEveryDefaultWhateverThePreviousFirmware) {
    RecordingTexts texts;
    config::Tag_GlobalBuffer image;
    config::Tag_Cliente cliente;
    cliente.Rel_firmware = QStringLiteral("1.1");  // previous customer: older panel
    image.Zone[3].Scaco = 103;
    image.LettureZone[5] = 77;
    image.Eventi[999].Evento = 4;

    config::ResetImage(image, cliente, Sources(texts));

    EXPECT_EQ(cliente.Rel_firmware, QStringLiteral("1.3"));
    for (int i = 0; i < config::kZoneEntries; ++i) {
        const config::Tag_Zona& zona = image.Zone[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(zona.Progress, i);
        EXPECT_EQ(zona.Descrizione, QStringLiteral("Zone %1").arg(i + 1));
        EXPECT_EQ(zona.TPreallarme, 12);
        EXPECT_EQ(zona.TRicognizione, 12);
        EXPECT_EQ(zona.Sapri, 192);
        EXPECT_EQ(zona.Srial, 137);
        EXPECT_EQ(zona.Salca, 51);
        EXPECT_EQ(zona.Scaco, 114);
        EXPECT_EQ(zona.Opt, 0x40);
    }
    EXPECT_EQ(image.Uscite, (config::Tag_Uscite{3, 0, 255, 255, 255, 12, 1, 0}));
    EXPECT_EQ(image.Centrale, (config::Tag_Centrale{12, 12, 8, 2, 0, 0, 0x5807, 0, 0, 0, 0, 0, 1}));
    for (const config::Tag_Evento& evento : image.Eventi) {
        ASSERT_EQ(evento, (config::Tag_Evento{0, 0, 255, 255}));
    }
    for (int i = 0; i < config::kModuleEntries; ++i) {
        config::Tag_ModuloExt expected;
        expected.Progress = static_cast<std::uint8_t>(i);
        expected.Descrizione = QStringLiteral("Module %1").arg(i + 1);
        expected.Preestinz = 4;
        EXPECT_EQ(image.ModuliExt[i], expected);
    }
    EXPECT_EQ(image.Espansioni[0], (config::Tag_Espansione{0, QStringLiteral("Exp1")}));
    EXPECT_EQ(image.Espansioni[1], (config::Tag_Espansione{0, QStringLiteral("Exp2")}));
    EXPECT_EQ(image.Stazioni[3], (config::Tag_StazAlim{0, QStringLiteral("Station 4")}));
    EXPECT_EQ(image.Lcds[0], (config::Tag_Lcd{0, QStringLiteral("Keypad 1")}));
    EXPECT_EQ(image.Sinottici[2], (config::Tag_Sinottico{0, QStringLiteral("Mimic 3")}));
    EXPECT_EQ(image.LettureZone, config::Tag_LettureZone{});
}

TEST(ConfigReset, SectionsAreWrittenInTheStatedOrder) {
    RecordingTexts texts;
    config::Tag_GlobalBuffer image;
    config::Tag_Cliente cliente;
    config::ResetImage(image, cliente, Sources(texts));

    std::vector<int> expected;
    const std::pair<int, int> sections[] = {
        {config::kZoneNameText, 25},     {config::kModuleNameText, 2},
        {config::kExpansionNameText, 2}, {config::kStationNameText, 4},
        {config::kLcdNameText, 4},       {config::kSynopticNameText, 4}};
    for (const auto& [text, count] : sections) {
        expected.insert(expected.end(), static_cast<std::size_t>(count), text);
    }
    EXPECT_EQ(texts.asked, expected);
}

TEST(ConfigReset, WithoutLanguageTextsOnlyTheNumbersRemain) {
    config::Tag_GlobalBuffer image;
    config::Tag_Cliente cliente;
    config::ResetImage(image, cliente, config::ResetSources{});
    EXPECT_EQ(image.Zone[4].Descrizione, QStringLiteral(" 5"));
    EXPECT_EQ(image.Espansioni[1].Descrizione, QStringLiteral("2"));
}

TEST(ConfigReset, HeaderCodeIsCutToItsWidth) {
    config::Tag_Cliente cliente;
    config::ResetCustomer(cliente, QStringLiteral("10000"), kNow);
    EXPECT_EQ(cliente.CodiceCliente, QStringLiteral("1000"));
}

TEST(ConfigImage, CopyIsDeepAndTheUnchangedTestSeesEveryField) {
    RecordingTexts texts;
    config::Tag_GlobalBuffer working;
    config::Tag_Cliente cliente;
    config::ResetImage(working, cliente, Sources(texts));
    config::Tag_GlobalBuffer reference = working;
    EXPECT_TRUE(config::ImageUnchanged(working, reference));

    working.Zone[7].Descrizione[0] = u'X';  // a change through the shared string
    EXPECT_EQ(reference.Zone[7].Descrizione, QStringLiteral("Zone 8"));
    EXPECT_FALSE(config::ImageUnchanged(working, reference));

    // One change anywhere is seen, including fields outside any table.
    const std::vector<void (*)(config::Tag_GlobalBuffer&)> changes = {
        [](config::Tag_GlobalBuffer& g) { g.Zone[24].Opt ^= 1; },
        [](config::Tag_GlobalBuffer& g) { g.Uscite.TacitUscite = 9; },
        [](config::Tag_GlobalBuffer& g) { g.Centrale.Rit_Avviso = 2; },
        [](config::Tag_GlobalBuffer& g) { g.Eventi[999].Dato = 0; },
        [](config::Tag_GlobalBuffer& g) { g.ModuliExt[1].ElettroOn = 5; },
        [](config::Tag_GlobalBuffer& g) { g.Espansioni[1].Presente = 1; },
        [](config::Tag_GlobalBuffer& g) { g.Stazioni[3].Descrizione += u'!'; },
        [](config::Tag_GlobalBuffer& g) { g.LettureZone[23] = 255; },
        [](config::Tag_GlobalBuffer& g) { g.Lcds[2].Presente = 1; },
        [](config::Tag_GlobalBuffer& g) { g.Sinottici[0].Descrizione.clear(); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        config::Tag_GlobalBuffer changed = reference;
        changes[i](changed);
        EXPECT_FALSE(config::ImageUnchanged(changed, reference)) << "change " << i;
    }
}

TEST(ConfigImage, LegacyLayoutIsTheDocumentedSize) {
    EXPECT_EQ(config::LegacySize<config::Tag_GlobalBuffer>(), 6620U);
    EXPECT_EQ(config::LegacySize<config::Tag_Evento>() * config::kEventSlots, 6000U);
}

}  // namespace
}  // namespace talvo
