#include "tests/common/transfer/sections/SectionFixture.h"

#include "tests/support/TestFolders.h"

#include "common/transfer/operations/PanelOperations.h"

#include <gtest/gtest.h>

#include <stdexcept>

// Every keypad operation runs against both readings of the panel: one that
// writes a status byte after a keypad command, as for boards and modules,
// and one that moves the keypad's 16 bytes of text and nothing else.

namespace talvo::test {
namespace {

using panelsim::KeypadStatus;

QByteArray KeypadText(const panelsim::PanelState& panel, int keypad, int number) {
    const auto& texts = panel.keypads[static_cast<std::size_t>(keypad)].texts;
    const auto it = texts.find(number);
    return it == texts.end() ? QByteArray() : it->second;
}

int CountOf(const std::vector<SimulatedLine::Exchange>& exchanges, bool isRead,
            std::uint16_t address) {
    int count = 0;
    for (const auto& e : exchanges) count += e.isRead == isRead && e.address == address ? 1 : 0;
    return count;
}

class Keypads : public ::testing::TestWithParam<KeypadStatus> {
protected:
    [[nodiscard]] KeypadStatus status() const { return GetParam(); }
};

TEST_P(Keypads, ZoneNamesSentToEveryFittedKeypadCutPaddedAndReadBack) {
    SectionFixture f(8, 0x13, {}, status());
    for (auto& lcd : f.image.Lcds) lcd.Presente = 0;
    f.image.Lcds[1].Presente = 1;
    f.image.Lcds[3].Presente = 1;
    f.image.Zone[0].Descrizione = QStringLiteral("Entrance hall with stairs");
    f.image.Zone[1].Descrizione = QStringLiteral("Lab");
    f.image.Zone[24].Descrizione = QStringLiteral("Twenty-five");
    ASSERT_TRUE(transfer::SendKeypadZoneNames(f.link.port, f.image, f.link.params))
        << f.dialogs.lastText().toStdString();
    for (int k : {1, 3}) {
        EXPECT_EQ(KeypadText(f.panel(), k, 2), QByteArray("Entrance hall wi"));
        EXPECT_EQ(KeypadText(f.panel(), k, 3), QByteArray("Lab             "));
        EXPECT_EQ(KeypadText(f.panel(), k, 26), QByteArray("Twenty-five     "));
        // Each of the 25 texts stored once and read back.
        const auto base = static_cast<std::uint16_t>(0xB800 + 0x100 * k);
        EXPECT_EQ(CountOf(f.exchanges(), false, base + 0x80), 25);
        EXPECT_EQ(CountOf(f.exchanges(), true, base + 0x80), 25);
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

TEST_P(Keypads, NoFittedKeypadMovesNothing) {
    SectionFixture f(8, 0x13, {}, status());
    for (auto& lcd : f.image.Lcds) lcd.Presente = 0;
    ASSERT_TRUE(transfer::SendKeypadZoneNames(f.link.port, f.image, f.link.params));
    EXPECT_TRUE(f.exchanges().empty());
    EXPECT_EQ(f.view.lastMaximum(), 0);
}

TEST_P(Keypads, ReadFailingAtTextTenHasReplacedZonesOneToEight) {
    // Per text: the number to the mailbox, the selection, the mark in the
    // text area, the read command and the mailbox read. Text 10 is the ninth
    // text; its first exchange is lost, and every one after it.
    constexpr int kPerText = 5;
    SectionFixture f(8, 0x13, QStringLiteral("noecho@%1-").arg(kPerText * 8 + 1), status());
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

// A keypad that never stores one text: the read-back finds it and names the
// keypad, the text and both contents, after sending it once more.
TEST_P(Keypads, SendReportsTheFirstKeypadAndTextThatDiffer) {
    const auto prepare = [](SectionFixture& f) {
        for (auto& lcd : f.image.Lcds) lcd.Presente = 0;
        f.image.Lcds[1].Presente = 1;
        f.image.Lcds[1].Descrizione = QStringLiteral("Keypad hall");
        f.image.Zone[3].Descrizione = QStringLiteral("Kitchen");
        f.link.params.text = [](int number) {
            return number == 10231 ? QStringLiteral("keypad %1 text %2 reads [%3] not [%4]")
                                   : NumberedText(number);
        };
    };
    // The stores of text 5 (zone 4) in a clean run: the first, and the one
    // the read-back sends again.
    std::vector<int> stores;
    {
        SectionFixture clean(8, 0x13, {}, status());
        prepare(clean);
        ASSERT_TRUE(transfer::SendKeypadZoneNames(clean.link.port, clean.image, clean.link.params));
        const auto exchanges = clean.exchanges();
        int stored = 0;
        for (std::size_t i = 0; i < exchanges.size(); ++i)
            if (!exchanges[i].isRead && exchanges[i].address == 0xB980 && ++stored == 4)
                stores.push_back(static_cast<int>(i) + 1);
        ASSERT_EQ(stores.size(), 1u);
    }
    SectionFixture once(8, 0x13, QStringLiteral("noecho@%1").arg(stores[0]), status());
    prepare(once);
    EXPECT_TRUE(transfer::SendKeypadZoneNames(once.link.port, once.image, once.link.params))
        << "sent again after the read-back: " << once.dialogs.lastText().toStdString();
    EXPECT_EQ(KeypadText(once.panel(), 1, 5), QByteArray("Kitchen         "));

    // Both stores of text 5 lost, the first and the one sent again: the
    // keypad keeps its old text and the send fails naming it.
    std::vector<int> bothStores;
    const auto exchanges = once.exchanges();
    for (std::size_t i = 0; i < exchanges.size(); ++i)
        if (!exchanges[i].isRead && exchanges[i].address == 0xB980)
            bothStores.push_back(static_cast<int>(i) + 1);
    ASSERT_EQ(bothStores.size(), 26u) << "25 texts and one sent again";
    SectionFixture f(8, 0x13,
                     QStringLiteral("noecho@%1,noecho@%2").arg(bothStores[3]).arg(bothStores[25]),
                     status());
    prepare(f);
    f.panel().keypads[1].texts[5] = QByteArray("Old name        ");
    EXPECT_FALSE(transfer::SendKeypadZoneNames(f.link.port, f.image, f.link.params));
    EXPECT_EQ(f.dialogs.lastText(),
              QStringLiteral("keypad Keypad hall text 5 reads [Old name        ] not "
                             "[Kitchen         ]"));
    EXPECT_TRUE(f.flags.AbortRequested);
    EXPECT_FALSE(f.progress.visible());
}

TEST_P(Keypads, LanguageCommentsKeepTheirNumberAndZoneLinesTakeTheNames) {
    SectionFixture f(8, 0x13, {}, status());
    for (auto& lcd : f.image.Lcds) lcd.Presente = 0;
    f.image.Lcds[0].Presente = 1;
    f.image.Zone[0].Descrizione = QStringLiteral("Boiler");
    const QStringList lines{
        QStringLiteral("C10FIRE"),       // 0
        QStringLiteral("// a comment"),  // 1
        QStringLiteral("L08ignored"),    // 2: zone 1's name instead
        QStringLiteral("R06ignored"),    // 3: zone 2's name, right-aligned
    };
    ASSERT_TRUE(transfer::SendKeypadLanguageLines(f.link.port, lines, f.image, f.link.params))
        << f.dialogs.lastText().toStdString();
    EXPECT_EQ(KeypadText(f.panel(), 0, 0), QByteArray("   FIRE   "));
    EXPECT_FALSE(f.panel().keypads[0].texts.contains(1)) << "a comment sends no text";
    EXPECT_EQ(KeypadText(f.panel(), 0, 2), QByteArray("Boiler  "));
    EXPECT_EQ(KeypadText(f.panel(), 0, 3),
              f.image.Zone[1].Descrizione.rightJustified(6).left(6).toLatin1());
    EXPECT_EQ(f.view.lastMaximum(), 34 * 4 - 34);
    // Four texts selected to be sent, the three stored selected again to be
    // read back.
    EXPECT_EQ(CountOf(f.exchanges(), false, 0xB82B), 4 + 3);
    EXPECT_EQ(CountOf(f.exchanges(), false, 0xB880), 3);
}

TEST_P(Keypads, LanguageFileLinesAreSentInOrder) {
    SectionFixture f(8, 0x13, {}, status());
    for (auto& lcd : f.image.Lcds) lcd.Presente = 0;
    f.image.Lcds[2].Presente = 1;
    TestFolder folder;
    folder.write(QStringLiteral("English.lcd5"), "L05Menu\r\n//\r\n");
    ASSERT_TRUE(transfer::SendKeypadLanguage(
        f.link.port, folder.file(QStringLiteral("English.lcd5")), f.image, f.link.params));
    EXPECT_EQ(KeypadText(f.panel(), 2, 0), QByteArray("Menu "));
}

INSTANTIATE_TEST_SUITE_P(PanelReadings, Keypads,
                         ::testing::Values(KeypadStatus::Byte, KeypadStatus::None),
                         [](const ::testing::TestParamInfo<KeypadStatus>& param) {
                             return KeypadStatusName(param.param);
                         });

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

}  // namespace
}  // namespace talvo::test
