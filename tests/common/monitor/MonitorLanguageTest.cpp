#include "common/monitor/MonitorLanguage.h"

#include "common/monitor/StateNotice.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

namespace talvo::monitor {
namespace {

TEST(MonitorLanguage, ShippedFilesHoldTheStartUpAndNoticeTexts) {
    for (const char* language : {"English", "Italiano"}) {
        i18n::LanguageTable table;
        test::TestFolder empty;
        ASSERT_EQ(LoadMonitorLanguage(table, empty.path(), QString::fromLatin1(language),
                                      test::ResourcesFolder()),
                  std::nullopt)
            << language;
        for (const int n : {159, 164, 165, 178, 183, 203, notice_text::kMailInfoDamaged,
                            notice_text::kMapInfoDamaged, notice_text::kLanguageNotAName,
                            notice_text::kLanguageFileUnreadable})
            EXPECT_FALSE(table.lookupText(n).isEmpty()) << language << " " << n;
        for (const int n : {notice_text::kMailInfoDamaged, notice_text::kMapInfoDamaged,
                            notice_text::kLanguageNotAName, notice_text::kLanguageFileUnreadable})
            EXPECT_TRUE(table.lookupText(n).contains(QStringLiteral("%1"))) << language << " " << n;
    }
}

TEST(MonitorLanguage, ProgramFolderFilesComeBeforeTheInstalledOnes) {
    test::TestFolder program;
    program.write(QStringLiteral("Language/English/English.ln6"), "00164 Site monitor\r\n");
    i18n::LanguageTable table;
    ASSERT_EQ(LoadMonitorLanguage(table, program.path(), QStringLiteral("English"),
                                  test::ResourcesFolder()),
              std::nullopt);
    EXPECT_EQ(table.lookupText(164), QStringLiteral("Site monitor"));
    // A language the program folder lacks comes from the installed files.
    ASSERT_EQ(LoadMonitorLanguage(table, program.path(), QStringLiteral("Italiano"),
                                  test::ResourcesFolder()),
              std::nullopt);
    EXPECT_EQ(table.lookupText(165), QStringLiteral("Esci"));
}

TEST(MonitorLanguage, MissingFileEmptiesTheTableWithANotice) {
    test::TestFolder program;
    i18n::LanguageTable table;
    ASSERT_EQ(LoadMonitorLanguage(table, program.path(), QStringLiteral("English"),
                                  test::ResourcesFolder()),
              std::nullopt);
    const std::optional<StateNotice> notice =
        LoadMonitorLanguage(table, program.path(), QStringLiteral("Klingon"), program.path());
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->text, notice_text::kLanguageFileUnreadable);
    EXPECT_TRUE(notice->detail.contains(QStringLiteral("Klingon.ln6")))
        << notice->detail.toStdString();
    EXPECT_TRUE(table.isEmpty());
}

}  // namespace
}  // namespace talvo::monitor
