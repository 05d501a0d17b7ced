#include "common/printouts/ConfigPrintouts.h"

#include "common/config/Thresholds.h"
#include "common/i18n/LanguageTable.h"
#include "common/panel/PanelModel.h"
#include "common/report/TableReport.h"
#include "common/report/TextMeasure.h"
#include "tests/common/report/ReportTestApp.h"
#include "tests/support/TestFolders.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace talvo::printouts {
namespace {

// Every text is its number, so the cells show which text was chosen.
QString Text(int number) { return QStringLiteral("T%1").arg(number); }

QStringList Line(std::initializer_list<const char*> cells) {
    QStringList line;
    for (const char* cell : cells) line << QString::fromUtf8(cell);
    return line;
}

class ConfigPrintoutsTest : public testing::Test {
protected:
    ConfigPrintoutsTest() {
        cliente_.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
        cliente_.Rel_firmware = QStringLiteral("1.1");
    }
    report::TableRecords records(PrintSection section) const {
        return SectionRecords(section, cliente_, image_, Text, QLocale::c());
    }
    config::Tag_Cliente cliente_;
    config::Tag_GlobalBuffer image_;
};

TEST_F(ConfigPrintoutsTest, ZoneWithMixedCallPointsPrintsItsLineThenAnEmptyOne) {
    cliente_.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo2);
    image_.Zone[0].Descrizione = QStringLiteral("Hall");
    image_.Zone[0].Opt = 0x40;
    image_.Zone[0].TPreallarme = 3;
    const auto table = records(PrintSection::Zones);
    EXPECT_EQ(table.title, QStringLiteral("T10105"));
    ASSERT_EQ(table.columns.size(), 10u);
    EXPECT_EQ(table.columns[3], (report::TableColumn{QStringLiteral("T10404"), 150}));
    // Two zones on this model: zone 1 with one option line and its empty
    // follower, zone 2 without options.
    ASSERT_EQ(table.lines.size(), 3u);
    EXPECT_EQ(table.lines[0].mid(0, 5), Line({"1", "T10467", "Hall", "T10411", "15"}));
    EXPECT_EQ(table.lines[1].join(QString()), QString());
    EXPECT_EQ(table.lines[2][0], QStringLiteral("2"));
}

TEST_F(ConfigPrintoutsTest, ZoneOptionsFollowTheZoneTypeAndBoard) {
    image_.Espansioni[0] = {1, QStringLiteral("Wing B")};
    struct Case {
        std::uint8_t opt;
        QStringList options;
    };
    const std::vector<Case> cases{
        {0x80, {QStringLiteral("T10472")}},  // gas detector
        {0xA0,
         {QStringLiteral("T10410"), QStringLiteral("T10503")}},  // double output, pass-through
        {0x20, {QStringLiteral("T10410")}},
        {0x1F,
         {QStringLiteral("T10405"), QStringLiteral("T10406"), QStringLiteral("T10407"),
          QStringLiteral("T10408"), QStringLiteral("T10409")}},
    };
    for (const Case& c : cases) {
        image_.Zone[8].Opt = c.opt;  // first zone of the first expansion
        const auto table = records(PrintSection::Zones);
        ASSERT_EQ(table.lines.size(), 24u + c.options.size()) << int(c.opt);
        // Zone 9 starts after the eight panel-board zones.
        const std::size_t first = 8;
        EXPECT_EQ(table.lines[first][0], QStringLiteral("9"));
        EXPECT_EQ(table.lines[first][1], QStringLiteral("Wing B"));
        for (int i = 0; i < c.options.size(); ++i)
            EXPECT_EQ(table.lines[first + static_cast<std::size_t>(i)][3], c.options[i])
                << int(c.opt);
    }
    image_.Espansioni[1].Presente = 0;
    EXPECT_EQ(records(PrintSection::Zones).lines.back()[1], QStringLiteral("T10466"));
}

TEST_F(ConfigPrintoutsTest, ZoneThresholdsPrintAsTheEditorShowsThem) {
    cliente_.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo2);
    image_.Zone[0].Sapri = 40;
    image_.Zone[0].Srial = 80;
    image_.Zone[0].Scaco = 114;
    image_.Zone[0].Salca = 200;
    const auto line = records(PrintSection::Zones).lines.at(0);
    EXPECT_EQ(line.mid(6), (QStringList{config::ThresholdText(40), config::ThresholdText(80),
                                        config::ThresholdText(114), config::ThresholdText(200)}));
}

TEST_F(ConfigPrintoutsTest, OutputPatternsAndPgmFunctions) {
    image_.Uscite.PatternPreNac1 = 3;
    image_.Uscite.PatternAllNac1 = 0x80;
    image_.Uscite.PatternRele = 0xFF;
    image_.Uscite.TacitUscite = 1;
    image_.Uscite.TempoRitardo = 4;
    image_.Uscite.FunzionePGM = 0x85;  // bits 0, 2 and 7 (7 is not a function)
    const auto table = records(PrintSection::Outputs);
    EXPECT_EQ(table.columns[0].heading, QStringLiteral("T10417-T10422"));
    ASSERT_EQ(table.lines.size(), 3u);
    EXPECT_EQ(table.lines[0], Line({"OO------", "-------O", "--------", "--------", "OOOOOOOO",
                                    "T10613", "T10429", "20"}));
    EXPECT_EQ(table.lines[1], Line({"", "", "", "", "", "", "T10433", ""}));
    EXPECT_EQ(table.lines[2].join(QString()), QString());

    // The "On alarm" column is the PGM output's alarm function, not whether
    // the relay can be silenced.
    EXPECT_EQ(table.columns[5].heading, QStringLiteral("T10429"));
    image_.Uscite.FunzionePGM = 0x04;
    image_.Uscite.TacitUscite = 1;
    EXPECT_EQ(records(PrintSection::Outputs).lines[0][5], QStringLiteral("T10614"));
    image_.Uscite.FunzionePGM = 0x01;
    image_.Uscite.TacitUscite = 0;
    EXPECT_EQ(records(PrintSection::Outputs).lines[0][5], QStringLiteral("T10613"));
}

TEST_F(ConfigPrintoutsTest, ModuleZonesModeAndInputs) {
    config::Tag_ModuloExt& module = image_.ModuliExt[0];
    module.Presente = 1;
    module.Descrizione = QStringLiteral("Server room");
    module.ElettroOn = 0;
    module.Preestinz = 30;
    module.Zone_C = 0x81;     // zones 17 and 24
    module.Opzioni_A = 0x51;  // and; manual extinguishing and pressure switch closed at rest
    module.Opzioni_B = 0x02;  // pressure-switch confirmation
    const auto table = records(PrintSection::Modules);
    ASSERT_EQ(table.columns.size(), 8u);
    // The inputs have a heading of their own, not a second "Activation".
    EXPECT_EQ(table.columns[6].heading, QStringLiteral("T10453"));
    EXPECT_EQ(table.columns[7].heading, QStringLiteral("T10676"));
    // Module 1: three input lines and the closing empty one; module 2: one.
    ASSERT_EQ(table.lines.size(), 5u);
    EXPECT_EQ(table.lines[0], Line({"T10613", "Server room", "0", "30", "T10613", " 17 24",
                                    "T10463", "T10454 T10458"}));
    EXPECT_EQ(table.lines[1][7], QStringLiteral("T10456 T10458"));
    EXPECT_EQ(table.lines[2][7], QStringLiteral("T10456 T10459"));
    EXPECT_EQ(table.lines[3].join(QString()), QString());
    EXPECT_EQ(table.lines[4][0], QStringLiteral("T10614"));
    EXPECT_EQ(table.lines[4][4], QStringLiteral("T10613"));

    cliente_.Rel_firmware = QStringLiteral("1.0");  // pre-extinguishing in 5-s units
    EXPECT_EQ(records(PrintSection::Modules).lines[0][3], QStringLiteral("150"));
}

TEST_F(ConfigPrintoutsTest, EveryPowerStationAndRemoteModulePrints) {
    for (std::size_t i = 0; i < image_.Stazioni.size(); ++i)
        image_.Stazioni[i] = {static_cast<std::uint8_t>(i % 2), QStringLiteral("PS%1").arg(i + 1)};
    const auto stations = records(PrintSection::PowerStations);
    ASSERT_EQ(stations.lines.size(), 4u);
    EXPECT_EQ(stations.lines[3], Line({"T10613", "PS4"}));
    EXPECT_EQ(stations.lines[0], Line({"T10614", "PS1"}));

    image_.Sinottici[3] = {1, QStringLiteral("Mimic 4")};
    const auto remote = records(PrintSection::RemoteModules);
    ASSERT_EQ(remote.lines.size(), 8u);
    EXPECT_EQ(remote.lines[7], Line({"T10613", "Mimic 4"}));
    // Titled as the page and the tree ("Expansion boards").
    EXPECT_EQ(records(PrintSection::Expansions).title, QStringLiteral("T10101"));
    EXPECT_EQ(records(PrintSection::Expansions).columns[0].width, 80);
}

TEST_F(ConfigPrintoutsTest, PanelSettingsLine) {
    config::Tag_Centrale& panel = image_.Centrale;
    panel.Automatico_Giorno = 1;
    panel.Giorno_Notte = 8 * 60 + 5;
    panel.Automatico_Notte = 0;
    panel.Notte_Giorno = 20 * 60;
    panel.Codice = 0x5807;
    panel.Finestra_Allarme = 6;
    panel.TOut_Tacitazione = 12;
    panel.Rit_Avviso = 7;
    panel.Riarmo_Spegnimento = 9;
    panel.Riarmo_Stabilizzaz = 3;
    panel.DataCentrale = 0;
    panel.OraCentrale = 13 * 60 + 30;
    const auto table = records(PrintSection::Panel);
    ASSERT_EQ(table.lines.size(), 1u);
    EXPECT_EQ(table.columns[0].heading, QStringLiteral("T10445 T10443"));
    const QStringList& line = table.lines[0];
    EXPECT_EQ(line.mid(0, 10),
              Line({"T10613", "T10614", "08:05", "", "9", "3", "5807", "30", "60", "7"}));
    EXPECT_TRUE(line[10].endsWith(QStringLiteral(" 13:30:00"))) << line[10].toStdString();
    EXPECT_TRUE(
        line[10].startsWith(QLocale::c().toString(QDate(2000, 1, 1), QLocale::ShortFormat)));
}

TEST_F(ConfigPrintoutsTest, SectionsByModelAndName) {
    const auto two = panel::PanelTypeByte(panel::PanelTypeCode::Talvo2);
    const auto big = panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
    EXPECT_FALSE(PrintsOnModel(PrintSection::PowerStations, two));
    EXPECT_FALSE(PrintsOnModel(PrintSection::RemoteModules, two));
    EXPECT_TRUE(PrintsOnModel(PrintSection::Zones, two));
    EXPECT_TRUE(PrintsOnModel(PrintSection::PowerStations, big));
    EXPECT_EQ(PrintSectionFromName(QStringLiteral("Zones")), PrintSection::Zones);
    EXPECT_EQ(PrintSectionFromName(QStringLiteral("8")), PrintSection::Panel);
    EXPECT_EQ(PrintSectionFromName(QStringLiteral("9")), std::nullopt);
    EXPECT_EQ(PrintSectionFromName(QStringLiteral("log")), std::nullopt);
}

TEST_F(ConfigPrintoutsTest, FrameCarriesTheCustomerAndTrimmedInstallerLines) {
    cliente_.CodiceCliente = QStringLiteral("0042");
    cliente_.Nome = QStringLiteral("Rossi");
    cliente_.Comune = QStringLiteral("Milano");
    Tag_ImpStampa settings;
    settings.Name = QStringLiteral("  Fire Ltd  ");
    settings.BitMap.Path = QStringLiteral("/nonexistent/logo.bmp");
    settings.BitMap.W = 90;
    const auto frame = ConsoleReportFrame(
        cliente_, settings, {}, QDateTime(QDate(2026, 12, 13), QTime(10, 0)), Text, QLocale::c());
    EXPECT_EQ(frame.orientation, report::Orientation::Landscape);
    EXPECT_EQ(frame.customerLines.at(0), QStringLiteral("0042 Rossi"));
    EXPECT_EQ(frame.customerLines.at(2), QStringLiteral("Milano"));
    EXPECT_EQ(frame.installerLines.at(0), QStringLiteral("Fire Ltd"));
    EXPECT_TRUE(frame.installerPicture.isNull());
    EXPECT_EQ(frame.pageFormat, QStringLiteral("T10607"));
}

// With the shipped texts of each language, no heading of any section of the
// printout breaks inside a word, and every table still fits the page.
TEST_F(ConfigPrintoutsTest, HeadingsBreakOnlyBetweenWordsAndFitThePage) {
    test::ReportTestApplication();
    report::ReportFrame frame;
    frame.orientation = report::Orientation::Landscape;
    const double bodyWidth = report::A4Page(frame.orientation).bodyWidth();
    for (const char* language : {"English", "Italiano"}) {
        i18n::LanguageTable texts;
        const QString name = QString::fromLatin1(language);
        ASSERT_TRUE(texts.loadFile(test::ResourcesFolder() + QStringLiteral("/language/") + name +
                                   QLatin1Char('/') + name + QStringLiteral(".ln5")));
        const TextLookup text = [&texts](int number) { return texts.lookupText(number); };
        const report::Report printout =
            ConfigurationReport(AllPrintSections(), cliente_, image_, frame, text, QLocale::c());
        ASSERT_EQ(printout.sections.size(), AllPrintSections().size());
        for (std::size_t k = 0; k < printout.sections.size(); ++k) {
            const auto table =
                SectionRecords(AllPrintSections()[k], cliente_, image_, text, QLocale::c());
            const std::vector<report::TextItem>& headings = printout.sections[k].pageHeader.texts;
            ASSERT_EQ(headings.size(), table.columns.size()) << table.title.toStdString();
            for (std::size_t c = 0; c < headings.size(); ++c) {
                // A word broken inside would join back with a blank in it; a
                // line may end after a hyphen ("NAC1 output-" / "Alarm pattern").
                const QString heading =
                    report::StyleOfColumn(table.columns[c].heading).heading.simplified();
                QString joined;
                for (const QString& line : headings[c].lines)
                    joined += (joined.isEmpty() || joined.endsWith(QLatin1Char('-'))
                                   ? QString()
                                   : QStringLiteral(" ")) +
                              line;
                EXPECT_EQ(joined, heading) << language << ": " << heading.toStdString();
                EXPECT_LE(headings[c].box.right(), bodyWidth + 0.5)
                    << language << ": " << heading.toStdString();
            }
        }
    }
}

TEST(FitColumnsToHeadings, WidensNarrowColumnsAndTakesTheExcessFromWideOnes) {
    test::ReportTestApplication();
    const QFont font = report::HeadingFont();
    const int word =
        static_cast<int>(std::ceil(report::TextWidth(QStringLiteral("Investigation"), font)));
    report::TableRecords table{
        QString(), {{QStringLiteral("Investigation time"), 10}, {QStringLiteral("No"), 400}}, {}};
    FitColumnsToHeadings(table, 1000);
    EXPECT_GE(table.columns[0].width, word) << "as wide as its longest word";
    EXPECT_EQ(table.columns[1].width, 400) << "room enough: the wide column keeps its width";
    FitColumnsToHeadings(table, 300);
    EXPECT_GE(table.columns[0].width, word);
    EXPECT_LE(table.columns[0].width + report::kTableColumnGap + table.columns[1].width, 300);
}

}  // namespace
}  // namespace talvo::printouts
