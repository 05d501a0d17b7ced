#include "common/platform/NativePath.h"
#include "common/platform/TextFile.h"
#include "common/transfer/operations/KeypadText.h"
#include "console/ui/logic/KeypadTransfers.h"
#include "tests/console/ui/LinkedSessionFixture.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(KeypadTransfersTest, TheFirstFittedKeypadIsPreselected) {
    struct Case {
        std::array<int, 4> fitted;
        std::optional<int> first;
    };
    for (const Case& c : {Case{{0, 0, 0, 0}, std::nullopt}, Case{{1, 1, 0, 0}, 0},
                          Case{{0, 0, 1, 1}, 2}, Case{{0, 0, 0, 1}, 3}}) {
        config::Tag_Lcds keypads{};
        for (std::size_t k = 0; k < keypads.size(); ++k)
            keypads.at(k).Presente = static_cast<std::uint8_t>(c.fitted.at(k));
        EXPECT_EQ(console::FirstFittedKeypad(keypads), c.first);
    }
}

TEST(KeypadTransfersTest, LanguagesAreTheFoldersHoldingTheirOwnKeypadFile) {
    test::TestFolder folder;
    folder.write(QStringLiteral("English/English.lcd5"), "C16Texts\n");
    folder.write(QStringLiteral("Italiano/italiano-2.LCD5"), "C16Testi\n");
    folder.write(QStringLiteral("Deutsch/Deutsch.ln5"), "10000=Datei\n");  // no keypad file
    folder.write(QStringLiteral("Francais/English.lcd5"), "C16Texts\n");   // another's name
    folder.write(QStringLiteral("Loose.lcd5"), "C16Texts\n");              // no folder
    const QString root = folder.path() + QLatin1Char('/');
    EXPECT_EQ(console::KeypadLanguages(root),
              (QStringList{QStringLiteral("ENGLISH"), QStringLiteral("ITALIANO")}));
    EXPECT_TRUE(console::KeypadLanguages(folder.file(QStringLiteral("none"))).isEmpty());
    EXPECT_TRUE(FileExists(console::KeypadLanguageFile(root, QStringLiteral("ENGLISH"))))
        << "found whatever the case of the folder and file";
    EXPECT_FALSE(FileExists(console::KeypadLanguageFile(root, QStringLiteral("ITALIANO"))))
        << "only <name>.lcd5 is sent";
}

TEST(KeypadTransfersTest, TheShippedKeypadFilesAreListedAndFitTheKeypad) {
    const QString root = test::ResourcesFolder() + QStringLiteral("/language/");
    const QStringList languages = console::KeypadLanguages(root);
    EXPECT_EQ(languages, (QStringList{QStringLiteral("ENGLISH"), QStringLiteral("ITALIANO")}));
    qsizetype lineCount = -1;
    for (const QString& language : languages) {
        const auto lines = ReadTextLines(NativePath(console::KeypadLanguageFile(root, language)));
        ASSERT_TRUE(lines.has_value()) << language.toStdString();
        // Line numbers are text numbers: every language has the same.
        if (lineCount >= 0) {
            EXPECT_EQ(lines->size(), lineCount) << language.toStdString();
        }
        lineCount = lines->size();
        for (qsizetype n = 0; n < lines->size(); ++n) {
            const transfer::KeypadLine line = transfer::ParseKeypadLine(lines->at(n));
            if (line.comment) continue;
            EXPECT_TRUE(QStringLiteral("CLR").contains(line.alignment)) << n;
            EXPECT_LE(line.width, transfer::kKeypadTextMaximum) << n;
            EXPECT_LE(line.text.size(), line.width) << language.toStdString() << " line " << n;
        }
    }
}

class KeypadStepsTest : public test::LinkedSessionFixture {
protected:
    void SetUp() override {
        LinkedSessionFixture::SetUp();
        for (int k = 0; k < 4; ++k) {
            image().Lcds.at(static_cast<std::size_t>(k)).Presente = k == 1 || k == 3 ? 1 : 0;
            panel().keypads.at(static_cast<std::size_t>(k)).texts[2] =
                QByteArray("Keypad ") + QByteArray::number(k) + QByteArray(" zone1");
        }
    }
};

TEST_F(KeypadStepsTest, AZonesReadOnThe824ModelReadsTheChosenKeypadsNames) {
    std::optional<int> offered;
    ASSERT_TRUE(panelRun()(transfer::TransferMode::Read,
                           transfer::SectionSet{transfer::Section::Zones},
                           console::ReadKeypadNamesStep([&](const config::Tag_GlobalBuffer&) {
                               offered = 3;
                               return std::optional<int>(3);
                           })));
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(offered, 3);
    EXPECT_EQ(image().Zone[0].Descrizione, QStringLiteral("Keypad 3 zone1  "));
    EXPECT_EQ(keypadExchanges(3), 25 * 2) << "select and read each of 25 texts";
    EXPECT_FALSE(link.port.isOpen()) << "one session, closed at its end";
    EXPECT_FALSE(session.busy());
}

TEST_F(KeypadStepsTest, NoKeypadChosenOrAnotherModelReadsNoNames) {
    const QString before = image().Zone[0].Descrizione;
    int asked = 0;
    const auto none = [&](const config::Tag_GlobalBuffer&) {
        ++asked;
        return std::optional<int>();
    };
    EXPECT_TRUE(panelRun()(transfer::TransferMode::Read, {}, console::ReadKeypadNamesStep(none)));
    EXPECT_EQ(asked, 1);

    // A 4-zone panel has no keypads: the choice is not even offered.
    panel().model = 4;
    session.cliente().TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo4);
    EXPECT_TRUE(panelRun()(transfer::TransferMode::Read, {}, console::ReadKeypadNamesStep(none)));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(image().Zone[0].Descrizione, before);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(keypadExchanges(k), 0);
}

TEST_F(KeypadStepsTest, AZonesSendOffersTheNamesToEveryFittedKeypad) {
    image().Zone[0].Descrizione = QStringLiteral("Ingresso principale lato nord");
    int asked = 0;
    const auto answer = [&](bool yes) {
        return console::SendKeypadNamesStep([&asked, yes] {
            ++asked;
            return yes;
        });
    };
    ASSERT_TRUE(panelRun()(transfer::TransferMode::Send,
                           transfer::SectionSet{transfer::Section::Zones}, answer(false)));
    EXPECT_EQ(asked, 1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(keypadExchanges(k), 0) << "No sends nothing";

    ASSERT_TRUE(panelRun()(transfer::TransferMode::Send,
                           transfer::SectionSet{transfer::Section::Zones}, answer(true)));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(panel().keypads[1].texts[2], QByteArray("Ingresso princip")) << "cut to 16";
    EXPECT_EQ(panel().keypads[3].texts[2], QByteArray("Ingresso princip"));
    EXPECT_EQ(keypadExchanges(0), 0) << "not fitted";
    EXPECT_EQ(keypadExchanges(2), 0) << "not fitted";
}

TEST_F(KeypadStepsTest, AFailedSectionSkipsTheFollowUp) {
    link.unpluggedUntil = std::optional<Clock::TimePoint>{};  // gone for good
    int asked = 0;
    EXPECT_FALSE(panelRun()(transfer::TransferMode::Send,
                            transfer::SectionSet{transfer::Section::Zones},
                            console::SendKeypadNamesStep([&] {
                                ++asked;
                                return true;
                            })));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(dialogs.shown().empty()) << "the port's failure is reported";
    EXPECT_FALSE(session.busy());
}

TEST_F(KeypadStepsTest, ALanguageFileGoneSinceListingIsReported) {
    test::TestFolder folder;
    const QString file = folder.file(QStringLiteral("English/English.lcd5"));
    EXPECT_FALSE(
        panelRun()(transfer::TransferMode::Send, {},
                   console::SendKeypadLanguageStep(file, dialogs, QStringLiteral("gone"))));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("gone"));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(keypadExchanges(k), 0);

    folder.write(QStringLiteral("English/English.lcd5"), "//comment\nC10abc\n");
    dialogs.clear();
    EXPECT_TRUE(panelRun()(transfer::TransferMode::Send, {},
                           console::SendKeypadLanguageStep(file, dialogs, QStringLiteral("gone"))));
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(panel().keypads[1].texts[1], QByteArray("   abc    "));
    EXPECT_FALSE(panel().keypads[1].texts.contains(0) &&
                 panel().keypads[1].texts[0] != QByteArray("Keypad 1 zone1"))
        << "the comment line sends no text";
}

}  // namespace
}  // namespace talvo
