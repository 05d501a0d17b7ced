#include "monitor/ui/logic/LanguageChoice.h"

#include "common/monitor/MonitorLanguage.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <cstring>

namespace talvo::test {
namespace {

// What the chooser was handed and what it answers.
struct ChooserCall {
    std::string ini;
    std::string buffer;
    std::string caption;
    const char* answer = nullptr;
};
ChooserCall gCall;

void FakeChooser(const char* ini, char* buffer, const char* caption) {
    gCall.ini = ini;
    gCall.buffer.assign(buffer, 256);
    gCall.caption = caption;
    if (gCall.answer) std::strcpy(buffer, gCall.answer);
}

TEST(LanguageChoice, TheChooserGetsThePaddedBufferAndTheStrippedName) {
    gCall = {};
    gCall.answer = "  English  ";
    EXPECT_EQ(harbo32::AskLanguage(&FakeChooser, monitor::kChooserIni, QStringLiteral("It.al&iano"),
                                   harbo32::ChooserCaption(QStringLiteral("It.al&iano"))),
              QStringLiteral("English"));
    EXPECT_EQ(gCall.ini, "ZANDOR8.INI");
    EXPECT_EQ(gCall.caption, "Italiano");
    EXPECT_EQ(gCall.buffer.substr(0, 10), "It.al&iano");
    EXPECT_EQ(gCall.buffer.find_first_not_of(' ', 10), 255u);
    EXPECT_EQ(gCall.buffer[255], '\0');
    // Nothing chosen: the name passed in comes back.
    gCall.answer = nullptr;
    EXPECT_EQ(harbo32::AskLanguage(&FakeChooser, monitor::kChooserIni, QStringLiteral("Italiano"),
                                   QStringLiteral("Italiano")),
              QStringLiteral("Italiano"));
}

class SwitchLanguageTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(monitor::LoadMonitorLanguage(table_, folder_.path(), QStringLiteral("Italiano"),
                                               ResourcesFolder()),
                  std::nullopt);
        state_.language = QStringLiteral("Italiano");
    }
    TestFolder folder_;
    i18n::LanguageTable table_;
    monitor::MonitorState state_;
};

TEST_F(SwitchLanguageTest, ALoadedLanguageIsTakenAndMarksTheSettingsChanged) {
    const auto result = monitor::SwitchLanguage(state_, table_, QStringLiteral("English"),
                                                folder_.path(), ResourcesFolder());
    EXPECT_EQ(result.outcome, monitor::LanguageSwitch::Switched);
    EXPECT_EQ(state_.language, QStringLiteral("English"));
    EXPECT_EQ(state_.flags.Dirty, 1);
    EXPECT_EQ(table_.lookupText(159), QStringLiteral("Settings"));
}

TEST_F(SwitchLanguageTest, ALanguageThatCannotBeLoadedKeepsThePreviousOne) {
    // A folder without its .ln6, and a name that is not a folder name.
    folder_.write(QStringLiteral("Language/Klingon/readme.txt"), "no texts");
    for (const QString& chosen : {QStringLiteral("Klingon"), QStringLiteral("../English")}) {
        const auto result =
            monitor::SwitchLanguage(state_, table_, chosen, folder_.path(), ResourcesFolder());
        EXPECT_EQ(result.outcome, monitor::LanguageSwitch::Failed) << chosen.toStdString();
        EXPECT_TRUE(result.notice.has_value());
        EXPECT_EQ(state_.language, QStringLiteral("Italiano"));
        EXPECT_EQ(state_.flags.Dirty, 0);
        EXPECT_EQ(table_.lookupText(159), QStringLiteral("Impostazioni"));
    }
}

TEST_F(SwitchLanguageTest, TheSameLanguageChangesNothing) {
    const auto result = monitor::SwitchLanguage(state_, table_, QStringLiteral("Italiano"),
                                                folder_.path(), ResourcesFolder());
    EXPECT_EQ(result.outcome, monitor::LanguageSwitch::Unchanged);
    EXPECT_EQ(state_.flags.Dirty, 0);
}

}  // namespace
}  // namespace talvo::test
