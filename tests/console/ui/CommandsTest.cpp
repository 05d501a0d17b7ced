#include "console/ui/logic/Commands.h"
#include "console/ui/logic/DialogChoices.h"
#include "console/ui/logic/LeftPanelLayout.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(CommandsTest, WhileATransferRunsOnlyLayoutAndHelpStayOpen) {
    console::CommandContext busy;
    busy.transferIdle = false;
    busy.customerRowSelected = true;
    busy.tipoCentrale = '4';
    for (console::Command c :
         {console::Command::Read, console::Command::Send, console::Command::NewCustomer,
          console::Command::OpenCustomer, console::Command::SerialPort, console::Command::Panel,
          console::Command::Exit, console::Command::TreeSelect, console::Command::Print,
          console::Command::TreePrint, console::Command::PrintSetup, console::Command::LcdStrings})
        EXPECT_FALSE(console::CommandEnabled(c, busy)) << static_cast<int>(c);
    for (console::Command c :
         {console::Command::LayoutPages, console::Command::LayoutCustomers, console::Command::Help})
        EXPECT_TRUE(console::CommandEnabled(c, busy)) << static_cast<int>(c);
}

TEST(CommandsTest, RulesOfTheIdleWindow) {
    struct Case {
        console::Command command;
        bool rowSelected;
        std::uint8_t model;
        bool enabled;
    };
    const Case cases[] = {
        {console::Command::OpenCustomer, false, '3', false},
        {console::Command::OpenCustomer, true, '3', true},
        {console::Command::DeleteCustomer, true, '3', true},
        {console::Command::LcdStrings, false, '3', false},
        {console::Command::LcdStrings, false, '2', false},
        {console::Command::LcdStrings, false, '4', true},
        {console::Command::Print, false, '4', true},
        {console::Command::TreePrint, false, '2', true},
        {console::Command::PrintSetup, false, '3', true},
        {console::Command::Read, false, '2', true},
    };
    for (const Case& c : cases) {
        console::CommandContext context;
        context.customerRowSelected = c.rowSelected;
        context.tipoCentrale = c.model;
        EXPECT_EQ(console::CommandEnabled(c.command, context), c.enabled)
            << static_cast<int>(c.command);
    }
}

TEST(DialogChoicesTest, SerialPortEntries) {
    EXPECT_EQ(console::SerialEntryOfPort(1), 0);
    EXPECT_EQ(console::SerialEntryOfPort(8), 7);
    EXPECT_EQ(console::SerialEntryOfPort(9), -1);
    EXPECT_EQ(console::SerialEntryOfPort(0), -1);
    EXPECT_EQ(console::PortOfSerialEntry(2), 3);
    EXPECT_FALSE(console::PortOfSerialEntry(-1).has_value()) << "no choice never stores port 0";
}

TEST(DialogChoicesTest, FirmwareIsPreselectedByItsFirstThreeCharacters) {
    struct Case {
        const char* relFirmware;
        int entry;
    };
    for (const Case& c : {Case{"1.25", 2}, Case{"2.0", 0}, Case{"1.3", 3}, Case{"1.00", 0},
                          Case{"1.1", 1}, Case{"", 0}})
        EXPECT_EQ(console::FirmwareEntryOf(QString::fromLatin1(c.relFirmware)), c.entry)
            << c.relFirmware;
    EXPECT_EQ(console::FirmwareEntries().at(console::FirmwareEntryOf(QStringLiteral("2.0"))),
              QStringLiteral("1.0"));
}

TEST(DialogChoicesTest, ModelEntriesAreTheThreeConsoleModels) {
    EXPECT_EQ(console::ModelEntryOf(50), 0);
    EXPECT_EQ(console::ModelEntryOf(51), 1);
    EXPECT_EQ(console::ModelEntryOf(52), 2);
    EXPECT_EQ(console::ModelEntryOf(53), -1);
    EXPECT_EQ(console::ModelOfEntry(2), 52);
}

TEST(LeftPanelLayoutTest, HalvesFollowTheLayoutMenu) {
    struct Case {
        bool pages;
        bool customers;
        console::LeftPanelHeights expected;
    };
    const Case cases[] = {
        {true, true, {true, 400 - 100 - console::kLeftSplitterHeight, 100}},
        {true, false, {true, 400, 0}},
        {false, true, {true, 0, 400}},
        {false, false, {false, 0, 0}},
    };
    for (const Case& c : cases) {
        const console::LeftPanelHeights h = console::LayOutLeftPanel(c.pages, c.customers, 400);
        EXPECT_EQ(h.leftVisible, c.expected.leftVisible);
        EXPECT_EQ(h.pages, c.expected.pages);
        EXPECT_EQ(h.customers, c.expected.customers);
    }
}

}  // namespace
}  // namespace talvo
