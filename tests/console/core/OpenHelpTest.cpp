#include "console/core/OpenHelp.h"

#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

class RecordingOpener final : public DocumentOpener {
public:
    bool openDocument(const QString& nativePath) override {
        opened.push_back(nativePath);
        return succeeds;
    }
    std::vector<QString> opened;
    bool succeeds = true;
};

class OpenHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        inst_.write("Help/Englishtalvo.pdf", "%PDF");
        inst_.write("texts.ln5", "10489=Cannot open help\r\n");
        ASSERT_TRUE(texts_.loadFile(inst_.file("texts.ln5")));
        settings_.HelpFolder = inst_.path() + QStringLiteral("\\HELP");
        settings_.Language = QStringLiteral("English");
    }

    test::TestFolder inst_;
    i18n::LanguageTable texts_;
    console::ConsoleSettings settings_;
    RecordingOpener opener_;
    test::ScriptedDialogs dialogs_;
};

TEST_F(OpenHelpTest, OpensTheLanguagesDocumentWhateverTheContext) {
    console::OpenHelp(settings_, texts_, opener_, dialogs_, 42);
    ASSERT_EQ(opener_.opened.size(), 1U);
    EXPECT_EQ(opener_.opened[0], inst_.file("Help/Englishtalvo.pdf"));
    EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(OpenHelpTest, NoLanguageDoesNothing) {
    settings_.Language.clear();
    console::OpenHelp(settings_, texts_, opener_, dialogs_);
    EXPECT_TRUE(opener_.opened.empty());
    EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(OpenHelpTest, MissingDocumentOrFailedOpenerGivesTheErrorBox) {
    settings_.Language = QStringLiteral("Italiano");
    console::OpenHelp(settings_, texts_, opener_, dialogs_);
    EXPECT_TRUE(opener_.opened.empty());

    settings_.Language = QStringLiteral("English");
    opener_.succeeds = false;
    console::OpenHelp(settings_, texts_, opener_, dialogs_);
    EXPECT_EQ(opener_.opened.size(), 1U);

    ASSERT_EQ(dialogs_.shown().size(), 2U);
    for (const auto& shown : dialogs_.shown()) {
        EXPECT_EQ(shown.text, QStringLiteral("Cannot open help"));
        EXPECT_EQ(shown.kind, MessageKind::Error);
    }
}

}  // namespace
}  // namespace talvo
