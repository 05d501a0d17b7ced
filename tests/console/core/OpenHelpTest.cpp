#include "console/core/OpenHelp.h"

#include "common/platform/NativePath.h"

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
    bool hasProgramFor(const QString& /*nativePath*/) override { return hasProgram; }
    std::vector<QString> opened;
    bool succeeds = true;
    bool hasProgram = true;
};

class OpenHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        inst_.write("Help/Englishtalvo.pdf", "%PDF");
        inst_.write("texts.ln5",
                    "10489=Cannot open help\r\n10677=No such file\r\n10678=No PDF "
                    "viewer\r\n10679=Not started\r\n");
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

// The box names the file and why it did not open: no such file, no program
// set for PDF documents, or a program that did not start.
TEST_F(OpenHelpTest, AFailureNamesTheFileAndTheReason) {
    struct Case {
        const char* language;
        bool hasProgram;
        bool opens;
        const char* reason;
        bool opened;
    };
    const Case cases[] = {
        {"Italiano", true, true, "No such file", false},
        {"English", false, true, "No PDF viewer", false},
        {"English", true, false, "Not started", true},
    };
    for (const Case& c : cases) {
        opener_.opened.clear();
        dialogs_.clear();
        settings_.Language = QString::fromLatin1(c.language);
        opener_.hasProgram = c.hasProgram;
        opener_.succeeds = c.opens;
        console::OpenHelp(settings_, texts_, opener_, dialogs_);
        EXPECT_EQ(opener_.opened.size(), c.opened ? 1U : 0U) << c.reason;
        ASSERT_EQ(dialogs_.shown().size(), 1U) << c.reason;
        EXPECT_EQ(dialogs_.lastText(), QStringLiteral("Cannot open help\n") +
                                           NativePath(console::HelpDocumentPath(settings_)) +
                                           QLatin1Char('\n') + QString::fromLatin1(c.reason))
            << c.reason;
        EXPECT_EQ(dialogs_.shown()[0].kind, MessageKind::Error);
    }
}

}  // namespace
}  // namespace talvo
