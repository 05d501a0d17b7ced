#include "ui/logic/Commands.h"
#include "ui/logic/DialogChoices.h"
#include "ui/logic/LeftPanelLayout.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(CommandsTest, WhileATransferRunsOnlyLayoutAndHelpStayOpen) {
    CommandContext busy;
    busy.transferIdle = false;
    busy.customerRowSelected = true;
    busy.tipoCentrale = '4';
    for (Command c : {Command::Read, Command::Send, Command::NewCustomer, Command::OpenCustomer,
                      Command::SerialPort, Command::Panel, Command::Exit, Command::TreeSelect})
        EXPECT_FALSE(CommandEnabled(c, busy)) << static_cast<int>(c);
    for (Command c : {Command::LayoutPages, Command::LayoutCustomers, Command::Help})
        EXPECT_TRUE(CommandEnabled(c, busy)) << static_cast<int>(c);
}

TEST(CommandsTest, RulesOfTheIdleWindow) {
    struct Case {
        Command command;
        bool rowSelected;
        std::uint8_t model;
        bool lcdTexts;
        bool enabled;
    };
    const Case cases[] = {
        {Command::OpenCustomer, false, '3', false, false},
        {Command::OpenCustomer, true, '3', false, true},
        {Command::DeleteCustomer, true, '3', false, true},
        {Command::LcdStrings, false, '3', true, false},
        {Command::LcdStrings, false, '4', true, true},
        {Command::LcdStrings, false, '4', false, false},
        {Command::Print, false, '4', false, false},
        {Command::Read, false, '2', false, true},
    };
    for (const Case& c : cases) {
        CommandContext context;
        context.customerRowSelected = c.rowSelected;
        context.tipoCentrale = c.model;
        context.lcdTextsAvailable = c.lcdTexts;
        EXPECT_EQ(CommandEnabled(c.command, context), c.enabled) << static_cast<int>(c.command);
    }
}

TEST(DialogChoicesTest, SerialPortEntries) {
    EXPECT_EQ(SerialEntryOfPort(1), 0);
    EXPECT_EQ(SerialEntryOfPort(8), 7);
    EXPECT_EQ(SerialEntryOfPort(9), -1);
    EXPECT_EQ(SerialEntryOfPort(0), -1);
    EXPECT_EQ(PortOfSerialEntry(2), 3);
    EXPECT_FALSE(PortOfSerialEntry(-1).has_value()) << "no choice never stores port 0";
}

TEST(DialogChoicesTest, FirmwareIsPreselectedByItsFirstThreeCharacters) {
    struct Case {
        const char* relFirmware;
        int entry;
    };
    for (const Case& c : {Case{"1.25", 2}, Case{"2.0", 0}, Case{"1.3", 3}, Case{"1.00", 0},
                          Case{"1.1", 1}, Case{"", 0}})
        EXPECT_EQ(FirmwareEntryOf(QString::fromLatin1(c.relFirmware)), c.entry) << c.relFirmware;
    EXPECT_EQ(FirmwareEntries().at(FirmwareEntryOf(QStringLiteral("2.0"))), QStringLiteral("1.0"));
}

TEST(DialogChoicesTest, ModelEntriesAreTheThreeConsoleModels) {
    EXPECT_EQ(ModelEntryOf(50), 0);
    EXPECT_EQ(ModelEntryOf(51), 1);
    EXPECT_EQ(ModelEntryOf(52), 2);
    EXPECT_EQ(ModelEntryOf(53), -1);
    EXPECT_EQ(ModelOfEntry(2), 52);
}

TEST(LeftPanelLayoutTest, HalvesFollowTheLayoutMenu) {
    struct Case {
        bool pages;
        bool customers;
        LeftPanelHeights expected;
    };
    const Case cases[] = {
        {true, true, {true, 400 - 100 - kLeftSplitterHeight, 100}},
        {true, false, {true, 400, 0}},
        {false, true, {true, 0, 400}},
        {false, false, {false, 0, 0}},
    };
    for (const Case& c : cases) {
        const LeftPanelHeights h = LayOutLeftPanel(c.pages, c.customers, 400);
        EXPECT_EQ(h.leftVisible, c.expected.leftVisible);
        EXPECT_EQ(h.pages, c.expected.pages);
        EXPECT_EQ(h.customers, c.expected.customers);
    }
}

}  // namespace
}  // namespace talvo
