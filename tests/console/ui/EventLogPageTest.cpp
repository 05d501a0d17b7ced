#include "console/log/EventLogStore.h"
#include "console/log/MaintenanceRegister.h"
#include "console/ui/DeleteDaysDialog.h"
#include "console/ui/EventLogPage.h"
#include "tests/console/ui/EditorFixture.h"
#include "tests/support/DataFolder.h"

#include <QAction>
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

// The delete as the user meets it: typed dates in the locale's form or in
// ISO, a reversed range and a date that is none refused by name, the
// number asked before and said after, over the real Logger table.
TEST_F(EventLogPageTest, DeleteChecksTheRangeAsksWithTheCountAndSaysWhatItRemoved) {
    const QString shortForm = console::RegisterDateText(QDate(2005, 2, 1));
    const QString secondDay = console::RegisterDateText(QDate(2005, 2, 2));
    struct Case {
        const char* name;
        QString from;
        QString to;
        std::optional<DialogAnswer> answer;  // to the question with the count
        int expectedText;                    // the last box's text, 0: none
        QString expectedWord;                // the status word, empty: none
        int removed;
    };
    const auto t = [&](int n) { return state.texts.lookupText(n); };
    const Case cases[] = {
        {"one day, ISO", QStringLiteral("2005-02-01"), QStringLiteral("2005-02-01"),
         DialogAnswer::Yes, 0, t(10643).arg(2), 2},
        {"one day, the locale's short form", shortForm, shortForm, DialogAnswer::Yes, 0,
         t(10643).arg(2), 2},
        {"both days", QStringLiteral("2005-02-01"), QStringLiteral("2005-02-02"), DialogAnswer::Yes,
         0, t(10643).arg(3), 3},
        {"No to the question", QStringLiteral("2005-02-01"), QStringLiteral("2005-02-02"),
         DialogAnswer::No, 0, QString(), 0},
        {"From after To", QStringLiteral("2005-02-02"), QStringLiteral("2005-02-01"), std::nullopt,
         10641, QString(), 0},
        {"no date", QStringLiteral("31/31/2005"), QStringLiteral("2005-02-01"), std::nullopt, 10648,
         QString(), 0},
        {"none in the range", QStringLiteral("2006-01-01"), QStringLiteral("2006-01-02"),
         std::nullopt, 10644, QString(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        console::EventLogStore logger(folder.path());
        static_cast<void>(logger.removeDays(12, QDate(2000, 1, 1), QDate(2030, 1, 1)));
        panelHolds(3);
        session.working().Eventi[2].Data = 1859;
        console::EventLogPage page(session, dialogs, &transfer);
        page.saveAction()->trigger();
        ASSERT_EQ(logger.load(12).size(), 3U);
        const QString saveWord = page.lastWord();
        dialogs.clear();
        if (c.answer) dialogs.answerNext(*c.answer);
        bool accepted = false;
        page.setDeleteRunner([&](console::DeleteDaysDialog& dialog) {
            dialog.setDates(c.from, c.to);
            dialog.onOkClicked();
            accepted = dialog.result() == QDialog::Accepted;
            if (!accepted) dialog.reject();
        });
        page.deleteAction()->trigger();
        EXPECT_EQ(logger.load(12).size(), static_cast<std::size_t>(3 - c.removed));
        EXPECT_EQ(accepted, c.removed > 0);
        if (c.answer) {
            ASSERT_FALSE(dialogs.shown().empty());
            const int count = c.to == c.from ? 2 : 3;
            EXPECT_EQ(dialogs.shown()[0].text,
                      t(10642).arg(count).arg(shortForm, c.to == c.from ? shortForm : secondDay));
            EXPECT_EQ(dialogs.shown()[0].buttons, MessageButtons::YesNoDefaultNo);
        }
        if (c.expectedText != 0) {
            ASSERT_EQ(dialogs.shown().size(), 1U);
            EXPECT_TRUE(
                dialogs.lastText().startsWith(t(c.expectedText).section(QLatin1Char('%'), 0, 0)))
                << dialogs.lastText().toStdString();
        }
        if (c.expectedText == 10648) {
            EXPECT_TRUE(dialogs.lastText().startsWith(t(10483))) << "names the box";
        }
        EXPECT_EQ(page.lastWord(), c.expectedWord.isEmpty() ? saveWord : c.expectedWord)
            << "a refused delete says nothing in the status bar";
        if (c.removed > 0) {
            EXPECT_EQ(page.grid()->rowCount(), 3 - c.removed) << "the grid shows what is left";
        }
    }
}

// A save says what it stored, counted from the table.
TEST_F(EventLogPageTest, ASaveSaysHowManyEventsItAddedAndHowManyWereStored) {
    console::EventLogStore logger(folder.path());
    panelHolds(2);
    {
        console::EventLogPage page(session, dialogs, &transfer);
        page.saveAction()->trigger();
        EXPECT_EQ(page.lastWord(), state.texts.lookupText(10649).arg(2).arg(0));
        page.saveAction()->trigger();
        EXPECT_EQ(page.lastWord(), state.texts.lookupText(10650));
    }
    panelHolds(5);
    console::EventLogPage page(session, dialogs, &transfer);
    page.saveAction()->trigger();
    EXPECT_EQ(page.lastWord(), state.texts.lookupText(10649).arg(3).arg(2));
    EXPECT_EQ(logger.load(12).size(), 5U);
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
}

TEST_F(EventLogPageTest, AMissingTableIsShownAndTheGridStays) {
    state.settings.DataPath = folder.path() + QStringLiteral("/nowhere");
    panelHolds(2);
    console::EventLogPage page(session, dialogs, &transfer);
    page.loadAction()->trigger();
    EXPECT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown().back().kind, MessageKind::Error);
    EXPECT_EQ(page.grid()->rowCount(), 2);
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
