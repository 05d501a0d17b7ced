#include "console/log/EventLogStore.h"
#include "console/ui/DeleteDaysDialog.h"
#include "console/ui/EventLogPage.h"
#include "tests/console/ui/EditorFixture.h"
#include "tests/support/DataFolder.h"

#include <QAction>
#include <QDateEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace talvo {
namespace {

using console::LoggedEvent;

class EventLogPageTest : public test::EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        ASSERT_EQ(test::MakeCurrentDataFolder(folder.path(), dialogs), QString());
        state.settings.DataPath = folder.path();
        state.texts = englishTexts();
        session.cliente() = cliente;
        session.cliente().SerialCli = 12;
        session.cliente().Rel_firmware = QStringLiteral("1.3");
        for (auto& slot : session.working().Eventi) slot.Evento = config::kEmptyEventCode;
    }

    // The panel's ring as a read leaves it: `count` events a minute apart
    // from midnight, oldest first.
    void panelHolds(int count, std::uint16_t day = 1858) {
        for (int i = 0; i < count; ++i)
            session.working().Eventi[static_cast<std::size_t>(i)] = {
                static_cast<std::uint16_t>(i), day, static_cast<std::uint8_t>(i % 74),
                static_cast<std::uint8_t>(i % 16)};
    }

    QString cell(const console::EventLogPage& page, int row, int column) const {
        return page.grid()->item(row, column)->text();
    }

    test::TestFolder folder;
    test::FakeTransfer transfer;
};

TEST_F(EventLogPageTest, ShowsTheImagesEventsAndReadsThroughTheSession) {
    panelHolds(2);
    session.working().Eventi[1] = {14 * 60 + 5, 1858, 32, 12};
    console::EventLogPage page(session, dialogs, &transfer);
    ASSERT_EQ(page.grid()->rowCount(), 2);
    EXPECT_EQ(cell(page, 1, 0), QStringLiteral("2"));
    EXPECT_EQ(cell(page, 1, 2), QStringLiteral("14:05"));
    EXPECT_EQ(cell(page, 1, 3), state.texts.lookupText(10932) + QStringLiteral(" [") +
                                    state.texts.lookupText(10478) + QStringLiteral(" 1]"));

    transfer.onReadLog = [&] {
        panelHolds(1000);
        return true;
    };
    page.readAction()->trigger();
    EXPECT_EQ(transfer.logReads, 1);
    EXPECT_EQ(page.grid()->rowCount(), 1000);
    EXPECT_EQ(page.events().size(), 1000U);

    // A failed read leaves the grid as it was.
    transfer.onReadLog = [&] {
        panelHolds(3, 2000);
        return false;
    };
    page.readAction()->trigger();
    EXPECT_EQ(page.grid()->rowCount(), 1000);
}

TEST_F(EventLogPageTest, ANeverStoredCustomerCannotLoadSaveOrDelete) {
    session.cliente().SerialCli = 0;
    console::EventLogPage page(session, dialogs, nullptr);
    EXPECT_FALSE(page.loadAction()->isEnabled());
    EXPECT_FALSE(page.saveAction()->isEnabled());
    EXPECT_FALSE(page.deleteAction()->isEnabled());
    EXPECT_FALSE(page.readAction()->isEnabled()) << "no panel link";
    EXPECT_TRUE(page.printAction()->isEnabled());
}

TEST_F(EventLogPageTest, SavesTheRowsEventsOnceAndLoadsThemWithSeconds) {
    panelHolds(1000);
    console::EventLogPage page(session, dialogs, &transfer);
    const std::vector<LoggedEvent> shown = page.events();
    page.saveAction()->trigger();
    page.saveAction()->trigger();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(console::EventLogStore(folder.path()).load(12), shown)
        << "saving twice appends nothing";

    for (auto& slot : session.working().Eventi) slot.Evento = config::kEmptyEventCode;
    console::EventLogPage fresh(session, dialogs, &transfer);
    ASSERT_EQ(fresh.grid()->rowCount(), 0);
    fresh.loadAction()->trigger();
    ASSERT_EQ(fresh.grid()->rowCount(), 1000);
    EXPECT_EQ(cell(fresh, 1, 2), QStringLiteral("00:01:00"));
    EXPECT_EQ(fresh.events(), shown);
}

TEST_F(EventLogPageTest, DeletesWholeDaysAndSaysSo) {
    panelHolds(3);
    session.working().Eventi[2].Data = 1859;
    console::EventLogPage page(session, dialogs, &transfer);
    page.saveAction()->trigger();

    console::DeleteDaysDialog dialog(
        state.texts, QDate(2005, 2, 1), 10482,
        [&](QDate from, QDate to) { return page.deleteDays(from, to); });
    EXPECT_EQ(dialog.fromEdit()->date(), QDate(2005, 2, 1));
    EXPECT_TRUE(dialog.fromEdit()->displayFormat().contains(QStringLiteral("yyyy")));
    dialog.onOkClicked();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialogs.lastText(), state.texts.lookupText(10485));
    const auto left = console::EventLogStore(folder.path()).load(12);
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(left[0].when.date(), QDate(2005, 2, 2));
}

TEST_F(EventLogPageTest, AMissingTableIsShownAndTheGridStays) {
    state.settings.DataPath = folder.path() + QStringLiteral("/nowhere");
    panelHolds(2);
    console::EventLogPage page(session, dialogs, &transfer);
    page.loadAction()->trigger();
    EXPECT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown().back().kind, MessageKind::Error);
    EXPECT_EQ(page.grid()->rowCount(), 2);
    EXPECT_FALSE(page.deleteDays(QDate(2005, 2, 1), QDate(2005, 2, 1)));
}

TEST_F(EventLogPageTest, PrintsEveryRowOnPortraitPages) {
    panelHolds(1000);
    console::EventLogPage page(session, dialogs, &transfer);
    const report::PagedReport printout = page.printout();
    EXPECT_GT(printout.pageCount(), 10);
    EXPECT_EQ(printout.report().orientation, report::Orientation::Portrait);
    const QStringList first = report::PageTexts(printout, 0);
    EXPECT_TRUE(first.contains(state.texts.lookupText(10108)));
    EXPECT_TRUE(first.contains(state.texts.lookupText(10034)));
    const QStringList last = report::PageTexts(printout, printout.pageCount() - 1);
    EXPECT_TRUE(last.contains(QStringLiteral("1000"))) << "the last row is printed";
}

}  // namespace
}  // namespace talvo
