#include "common/monitor/archive/ArchiveRow.h"
#include "common/monitor/archive/ArchiveTime.h"
#include "common/monitor/archive/EventTexts.h"
#include "tests/support/TestFolders.h"

#include "common/i18n/LanguageFileKind.h"
#include "common/i18n/LanguageLoading.h"

#include <gtest/gtest.h>

namespace talvo::monitor {
namespace {

MonitoredPanel DescribedPanel() {
    MonitoredPanel panel;
    for (int zone = 0; zone < kZoneCount; ++zone)
        panel.Zone[zone] = QStringLiteral("Z%1").arg(zone + 1);
    panel.Estinzione = {QStringLiteral("E1"), QStringLiteral("E2")};
    panel.Espansione = {QStringLiteral("X1"), QStringLiteral("X2")};
    panel.LCD = {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"),
                 QStringLiteral("L4")};
    panel.Repeater = {QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3"),
                      QStringLiteral("R4")};
    panel.PowerSupply = {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3"),
                         QStringLiteral("P4")};
    return panel;
}

class EventTextsFixture {
public:
    EventTextsFixture() {
        folder_.write(QStringLiteral("t.ln6"),
                      "00176 text-176\r\n00177 text-177\r\n00178 text-178\r\n"
                      "00192 text-192\r\n00193 text-193\r\n00194 text-194\r\n"
                      "03000 alarm\r\n03057 pre-alarm\r\n");
        table_.loadFile(folder_.file(QStringLiteral("t.ln6")), nullptr,
                        i18n::LanguageFileFormat::FixedColumns);
    }
    const i18n::LanguageTable& table() const { return table_; }

private:
    talvo::test::TestFolder folder_;
    i18n::LanguageTable table_;
};

struct DetailCase {
    int code;
    int argument;
    const char* viewer;
    const char* archive;  // nullptr: as in the viewer
};

class EventDetails : public ::testing::TestWithParam<DetailCase> {};

TEST_P(EventDetails, FollowTheCodeAndTheArgumentsRange) {
    static const EventTextsFixture texts;
    const DetailCase& c = GetParam();
    const MonitoredPanel panel = DescribedPanel();
    EXPECT_EQ(EventDetail(texts.table(), panel, c.code, c.argument, DetailUse::Viewer),
              QString::fromUtf8(c.viewer));
    EXPECT_EQ(EventDetail(texts.table(), panel, c.code, c.argument, DetailUse::Archive),
              QString::fromUtf8(c.archive ? c.archive : c.viewer));
}

INSTANTIATE_TEST_SUITE_P(Codes, EventDetails,
                         ::testing::Values(
                             // zones: argument 0..23
                             DetailCase{0, 0, "Z1", nullptr}, DetailCase{3, 23, "Z24", nullptr},
                             DetailCase{30, 5, "Z6", nullptr}, DetailCase{31, 6, "Z7", nullptr},
                             DetailCase{55, 7, "Z8", nullptr}, DetailCase{56, 8, "Z9", nullptr},
                             DetailCase{57, 24, "", nullptr}, DetailCase{1, -1, "", nullptr},
                             // no detail
                             DetailCase{4, 0, "", nullptr}, DetailCase{23, 5, "", nullptr},
                             DetailCase{25, 1, "", nullptr}, DetailCase{27, 0, "", nullptr},
                             DetailCase{29, 1, "", nullptr},
                             // two texts each; 178 belongs to another message
                             DetailCase{24, 0, "text-176", nullptr},
                             DetailCase{28, 1, "text-177", nullptr}, DetailCase{24, 2, "", nullptr},
                             DetailCase{26, 0, "text-192", nullptr},
                             DetailCase{26, 1, "text-193", nullptr}, DetailCase{26, 2, "", nullptr},
                             DetailCase{28, -1, "", nullptr},
                             // bus address
                             DetailCase{32, 0, "E1", nullptr}, DetailCase{33, 1, "E2", nullptr},
                             DetailCase{32, 2, "X1", nullptr}, DetailCase{33, 3, "X2", nullptr},
                             DetailCase{32, 4, "P1", nullptr}, DetailCase{33, 7, "P4", nullptr},
                             DetailCase{32, 8, "L1", nullptr}, DetailCase{33, 11, "L4", nullptr},
                             DetailCase{32, 12, "R1", nullptr}, DetailCase{33, 15, "R4", nullptr},
                             DetailCase{32, 16, "", nullptr}, DetailCase{33, -1, "", nullptr},
                             // the run of 16 descriptions
                             DetailCase{34, 0, "E1", nullptr}, DetailCase{40, 2, "X1", nullptr},
                             DetailCase{54, 4, "L1", nullptr}, DetailCase{34, 7, "L4", nullptr},
                             DetailCase{45, 8, "R1", nullptr}, DetailCase{34, 11, "R4", nullptr},
                             DetailCase{34, 12, "P1", nullptr}, DetailCase{54, 15, "P4", nullptr},
                             DetailCase{34, 16, "", nullptr},
                             // power stations
                             DetailCase{58, 0, "P1", nullptr}, DetailCase{73, 3, "P4", nullptr},
                             DetailCase{60, 4, "", nullptr},
                             // 74 and higher: a number in the viewer only
                             DetailCase{74, 9, "9", ""}, DetailCase{200, 17, "17", ""}));

TEST(EventTexts, EventColumnIsText3000PlusCode) {
    const EventTextsFixture texts;
    EXPECT_EQ(EventText(texts.table(), 0), QStringLiteral("alarm"));
    EXPECT_EQ(EventText(texts.table(), 57), QStringLiteral("pre-alarm"));
    EXPECT_EQ(EventText(texts.table(), 58), QString());
}

TEST(ArchiveRow, NamesThePanelAsItIsNowAndLeavesHighCodesWithoutDetail) {
    const EventTextsFixture texts;
    Panels panels;
    panels[6] = DescribedPanel();
    panels[6].Name = QStringLiteral("Lobby");
    const double time = PanelEventTime(9142, 9 * 60 + 7);
    EXPECT_EQ(ArchiveRowOf(3, {time, 6, 57, 4}, panels, texts.table()),
              (ArchiveRow{3, QStringLiteral("Lobby"), QStringLiteral("11/01/2025 09.07"),
                          QStringLiteral("pre-alarm"), QStringLiteral("Z5")}));
    EXPECT_EQ(ArchiveRowOf(4, {time, 6, 200, 4}, panels, texts.table()).detail, QString());
}

// Every number the event columns use is in the shipped English and Italian
// files.
TEST(EventTexts, ShippedLanguagesHaveEveryEventAndDetailText) {
    for (const char* language : {"English", "Italiano"}) {
        i18n::LanguageTable table;
        const auto error = i18n::LoadLanguageFile(
            table, talvo::test::ResourcesFolder() + QStringLiteral("/language"),
            QString::fromLatin1(language), i18n::MonitorLanguageFile());
        ASSERT_FALSE(error) << qPrintable(*error);
        std::vector<int> numbers = {176, 177, 192, 193};
        for (int code = 0; code <= 73; ++code) numbers.push_back(kFirstEventText + code);
        for (const int number : numbers)
            EXPECT_FALSE(table.lookupText(number).isEmpty()) << language << " text " << number;
    }
}

}  // namespace
}  // namespace talvo::monitor
