#include "tests/common/transfer/sections/SectionFixture.h"

#include "tests/support/TestFolders.h"

#include "common/transfer/operations/PanelOperations.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace talvo::test {
namespace {

QByteArray KeypadText(const panelsim::PanelState& panel, int keypad, int number) {
    const auto& texts = panel.keypads[static_cast<std::size_t>(keypad)].texts;
    const auto it = texts.find(number);
    return it == texts.end() ? QByteArray() : it->second;
}

TEST(KeypadZoneNames, SentToEveryFittedKeypadCutAndPaddedTo16) {
    SectionFixture f;
    for (auto& lcd : f.image.Lcds) lcd.Presente = 0;
    f.image.Lcds[1].Presente = 1;
    f.image.Lcds[3].Presente = 1;
    f.image.Zone[0].Descrizione = QStringLiteral("Entrance hall with stairs");
    f.image.Zone[1].Descrizione = QStringLiteral("Lab");
    f.image.Zone[24].Descrizione = QStringLiteral("Twenty-five");
    ASSERT_TRUE(transfer::SendKeypadZoneNames(f.link.port, f.image, f.link.params));
    for (int k : {1, 3}) {
        EXPECT_EQ(KeypadText(f.panel(), k, 2), QByteArray("Entrance hall wi"));
        EXPECT_EQ(KeypadText(f.panel(), k, 3), QByteArray("Lab             "));
        EXPECT_EQ(KeypadText(f.panel(), k, 26), QByteArray("Twenty-five     "));
    }
    EXPECT_TRUE(KeypadText(f.panel(), 0, 2).isEmpty()) << "keypad 1 is not fitted";
    EXPECT_EQ(f.view.lastMaximum(), 816);
    EXPECT_EQ(f.progress.sectionTitle(), QStringLiteral("T10480"));
    EXPECT_FALSE(f.progress.visible());

    config::Tag_GlobalBuffer back = f.image;
    for (auto& zone : back.Zone) zone.Descrizione.clear();
    ASSERT_TRUE(transfer::ReadKeypadZoneNames(f.link.port, 3, back, f.link.params));
    EXPECT_EQ(back.Zone[0].Descrizione, QStringLiteral("Entrance hall wi"));
    EXPECT_EQ(back.Zone[1].Descrizione, QStringLiteral("Lab             ")) << "blanks kept";
    EXPECT_EQ(back.Zone[24].Descrizione, QStringLiteral("Twenty-five     "));
}

TEST(KeypadZoneNames, NoFittedKeypadMovesNothing) {
    SectionFixture f;
    for (auto& lcd : f.image.Lcds) lcd.Presente = 0;
    ASSERT_TRUE(transfer::SendKeypadZoneNames(f.link.port, f.image, f.link.params));
    EXPECT_TRUE(f.exchanges().empty());
    EXPECT_EQ(f.view.lastMaximum(), 0);
}

TEST(KeypadZoneNames, ReadFailingAtTextTenHasReplacedZonesOneToEight) {
    // Six exchanges per text (mark, command and status of the selection,
    // then of the text); text 10 is the ninth text read.
    SectionFixture f(8, 0x13, QStringLiteral("noecho@49-"));
    for (int i = 2; i <= 26; ++i)
        f.panel().keypads[0].texts[i] = QByteArray("Name ") + QByteArray::number(i);
    for (auto& zone : f.image.Zone) zone.Descrizione = QStringLiteral("old");
    EXPECT_FALSE(transfer::ReadKeypadZoneNames(f.link.port, 0, f.image, f.link.params));
    EXPECT_EQ(f.image.Zone[0].Descrizione.trimmed(), QStringLiteral("Name 2"));
    EXPECT_EQ(f.image.Zone[7].Descrizione.trimmed(), QStringLiteral("Name 9"));
    EXPECT_EQ(f.image.Zone[8].Descrizione, QStringLiteral("old"));
    EXPECT_EQ(f.dialogs.lastText(), QStringLiteral("T10210 T10211: [$8002]"));
    EXPECT_TRUE(f.flags.AbortRequested);
}

TEST(KeypadLanguage, CommentsKeepTheirNumberAndZoneLinesTakeTheNames) {
    SectionFixture f;
    for (auto& lcd : f.image.Lcds) lcd.Presente = 0;
    f.image.Lcds[0].Presente = 1;
    f.image.Zone[0].Descrizione = QStringLiteral("Boiler");
    const QStringList lines{
        QStringLiteral("C10FIRE"),       // 0
        QStringLiteral("// a comment"),  // 1
        QStringLiteral("L08ignored"),    // 2: zone 1's name instead
        QStringLiteral("R06ignored"),    // 3: zone 2's name, right-aligned
    };
    ASSERT_TRUE(transfer::SendKeypadLanguageLines(f.link.port, lines, f.image, f.link.params));
    EXPECT_EQ(KeypadText(f.panel(), 0, 0), QByteArray("   FIRE   "));
    EXPECT_FALSE(f.panel().keypads[0].texts.contains(1)) << "a comment sends no text";
    EXPECT_EQ(KeypadText(f.panel(), 0, 2), QByteArray("Boiler  "));
    EXPECT_EQ(KeypadText(f.panel(), 0, 3),
              f.image.Zone[1].Descrizione.rightJustified(6).left(6).toLatin1());
    EXPECT_EQ(f.view.lastMaximum(), 34 * 4 - 34);
    // Four texts selected, three stored.
    int selects = 0;
    for (const auto& e : f.exchanges()) selects += e.address == 0xB82B ? 1 : 0;
    EXPECT_EQ(selects, 4);
}

TEST(KeypadLanguage, UnreadableFileThrowsWithItsName) {
    SectionFixture f;
    TestFolder folder;
    const QString missing = folder.file(QStringLiteral("missing.lcd5"));
    try {
        transfer::SendKeypadLanguage(f.link.port, missing, f.image, f.link.params);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("missing.lcd5")));
    }
    EXPECT_TRUE(f.exchanges().empty());
}

TEST(KeypadLanguage, FileLinesAreSentInOrder) {
    SectionFixture f;
    for (auto& lcd : f.image.Lcds) lcd.Presente = 0;
    f.image.Lcds[2].Presente = 1;
    TestFolder folder;
    folder.write(QStringLiteral("English.lcd5"), "L05Menu\r\n//\r\n");
    ASSERT_TRUE(transfer::SendKeypadLanguage(
        f.link.port, folder.file(QStringLiteral("English.lcd5")), f.image, f.link.params));
    EXPECT_EQ(KeypadText(f.panel(), 2, 0), QByteArray("Menu "));
}

}  // namespace
}  // namespace talvo::test
