#include "tests/dbtools/tabrix/TransferFixture.h"

#include "dbtools/tabrix/logic/StructureUpdate.h"
#include "dbtools/tabrix/ui/CustomerListPreview.h"
#include "dbtools/tabrix/ui/TabrixProgress.h"
#include "dbtools/tabrix/ui/ToolsWindow.h"
#include "dbtools/tabrix/ui/TransferWindow.h"

#include "common/db/Reindex.h"
#include "common/db/Table.h"

#include "common/platform/Clock.h"

#include "tests/support/DataFolder.h"
#include "tests/support/PdfText.h"
#include "tests/support/RecordingProgressSink.h"

#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

using tabrix::TabrixText;

QStringList IndexFields(const QString& folder, const QString& table, const QString& name) {
    const db::Table opened = db::Table::open(folder, table);
    for (const db::TableIndex& index : db::ListTableIndexes(opened))
        if (index.name == name) return index.fields;
    return {};
}

class ToolsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(MakeCurrentDataFolder(folder.path(), dialogs, 2), QString());
        ASSERT_TRUE(texts.load(folder.path(), ResourcesFolder(), QStringLiteral("English")));
        dialogs.clear();
    }
    TestFolder folder;
    ScriptedDialogs dialogs;
    tabrix::TabrixTexts texts;
    VirtualClock clock;
};

TEST_F(ToolsWindowTest, ReindexBringsDroppedIndexesBackUnderTheProgressWindow) {
    const QString talvo = folder.path() + QStringLiteral("/Talvo");
    {
        db::Table logger = db::Table::open(talvo, QStringLiteral("Logger.DB"));
        logger.execute(QStringLiteral("DROP INDEX \"IdxLoggerCliente\""));
        db::Table clienti = db::Table::open(folder.path(), QStringLiteral("Clienti.DB"));
        clienti.execute(QStringLiteral("DROP INDEX \"IdxCodice\""));
    }
    tabrix::TabrixProgress progress(texts, clock);
    tabrix::ToolsWindow tools(folder.path(), folder.path(), dialogs, texts, &progress.sink());
    tools.show();
    ASSERT_TRUE(tools.reindexButton()->isEnabled());
    EXPECT_EQ(tools.reindexButton()->text(), texts.text(TabrixText::Reindex));
    tools.reindexButton()->click();

    EXPECT_EQ(IndexFields(talvo, QStringLiteral("Logger.DB"), QStringLiteral("IdxLoggerCliente")),
              (QStringList{QStringLiteral("SerialCli"), QStringLiteral("Data")}));
    EXPECT_EQ(IndexFields(folder.path(), QStringLiteral("Clienti.DB"), QStringLiteral("IdxCodice")),
              QStringList{QStringLiteral("CodiceCliente")});
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown().back().kind, MessageKind::Information);
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral(" 2 ")))
        << "two indexes made again: " << dialogs.lastText().toStdString();
    // The window came and went: titled with the tool, its bar full, hidden.
    EXPECT_FALSE(progress.window().isVisible());
    EXPECT_EQ(progress.window().windowTitle(), texts.text(TabrixText::Reindex));
    EXPECT_EQ(progress.window().bar()->value(), progress.window().bar()->maximum());
    EXPECT_GT(progress.window().bar()->maximum(), 1);
    EXPECT_FALSE(progress.window().stopButton()->isEnabled()) << "nothing here can stop half-way";
    EXPECT_EQ(progress.window().stopButton()->text(), texts.text(TabrixText::Stop));
}

TEST_F(ToolsWindowTest, BothToolsNeedACustomerTable) {
    tabrix::ToolsWindow tools(folder.path(), folder.path(), dialogs, texts);
    EXPECT_TRUE(tools.updateButton()->isEnabled());
    EXPECT_TRUE(tools.reindexButton()->isEnabled());
    tools.folderEdit()->setText(folder.path() + QStringLiteral("/Talvo"));
    EXPECT_FALSE(tools.updateButton()->isEnabled());
    EXPECT_FALSE(tools.reindexButton()->isEnabled());
}

TEST_F(ToolsWindowTest, UpdateStructureOfAFolderWithoutCustomersSaysWhichFolder) {
    // Text 12 comes from the texts loaded at start, whether or not the
    // transfer window was ever opened.
    const QString empty = folder.path() + QStringLiteral("/Talvo");
    EXPECT_FALSE(tabrix::UpdateDatabaseStructure(folder.path(), empty, dialogs, nullptr, texts));
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_FALSE(texts.text(TabrixText::CreateDestination).isEmpty());
    EXPECT_EQ(dialogs.lastText(),
              texts.text(TabrixText::CreateDestination) + QLatin1Char(' ') + empty);
}

TEST_F(ToolsWindowTest, UpdateStructureSaysWhenItIsDone) {
    RecordingProgressSink progress;
    EXPECT_TRUE(
        tabrix::UpdateDatabaseStructure(folder.path(), folder.path(), dialogs, &progress, texts));
    EXPECT_EQ(dialogs.lastText(), texts.text(TabrixText::StructureUpdated));
    ASSERT_FALSE(progress.messages().empty());
    EXPECT_EQ(progress.messages().back().action, ProgressAction::Hide);
}

// The printed list: the transfer window's Print and the preview.
class CustomerListPrintingTest : public ::testing::Test, public TransferFixture {
protected:
    tabrix::TransferWindow::Services services() {
        return {origin,
                false,
                DefaultModelNames(HelperBuild::Manager),
                dialogs,
                texts,
                choices,
                [](const QString&) { return true; },
                &progress,
                [this](const std::vector<tabrix::ListedCustomer>& customers, QWidget*) {
                    printed.push_back(customers);
                }};
    }
    tabrix::CustomerListPrinting printing() {
        Tag_ImpStampa installer;
        installer.Name = QStringLiteral("Impianti Rossi");
        installer.Tel = QStringLiteral("011 5550123");
        return {dialogs, texts, clock, &progress, installer, QImage()};
    }
    std::vector<std::vector<tabrix::ListedCustomer>> printed;
    VirtualClock clock{QDateTime(QDate(2026, 12, 13), QTime(18, 45))};
    RecordingProgressSink progress;
};

TEST_F(CustomerListPrintingTest, PrintNeedsACustomerAndTakesTheListAsShown) {
    {
        tabrix::TransferWindow window(services());
        EXPECT_FALSE(window.printButton()->isHidden());
        EXPECT_FALSE(window.printButton()->isEnabled()) << "an empty list prints nothing";
        window.onPrint();
        EXPECT_TRUE(printed.empty());
    }
    AddTestCustomer(origin, {QStringLiteral("Bravo"), QStringLiteral("0002"), 50, 1, 0});
    AddTestCustomer(origin, {QStringLiteral("Alpha"), QStringLiteral("0009"), 50, 1, 0});
    tabrix::TransferWindow window(services());
    EXPECT_TRUE(window.printButton()->isEnabled());
    window.customerList()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    window.sortBy(1);  // by code: Bravo first
    window.printButton()->click();
    ASSERT_EQ(printed.size(), 1U);
    ASSERT_EQ(printed.front().size(), 2U);
    EXPECT_EQ(printed.front()[0].name, QStringLiteral("Bravo"));
    EXPECT_EQ(printed.front()[1].name, QStringLiteral("Alpha"));
    EXPECT_FALSE(printed.front()[1].ticked) << "unticked customers are listed too";
}

TEST_F(CustomerListPrintingTest, ThePreviewsPdfHoldsTitleHeadingsAndTheCustomersCells) {
    AddTestCustomer(origin, {QStringLiteral("Bravo Impianti"), QStringLiteral("0002"), 50, 1, 0});
    AddTestCustomer(origin, {QStringLiteral("Alpha Sicurezza"), QStringLiteral("0009"), 52, 1, 0});
    const std::vector<tabrix::ListedCustomer> customers =
        tabrix::ListOriginCustomers(origin, {50, 52}, DefaultModelNames(HelperBuild::Manager));
    ASSERT_EQ(customers.size(), 2U);
    const std::unique_ptr<ReportPreview> preview =
        tabrix::MakeCustomerListPreview(customers, printing());
    const QString pdf = folder.file(QStringLiteral("list.pdf"));
    preview->choosePdfPath = [&] { return pdf; };
    preview->exportPdf();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    const std::optional<QStringList> pages = PdfPageTexts(pdf);
    ASSERT_TRUE(pages.has_value());
    ASSERT_EQ(pages->size(), 1);
    const QString& page = pages->front();
    for (const QString& expected :
         {texts.text(TabrixText::CustomerListTitle), texts.text(TabrixText::ColumnCode),
          texts.text(TabrixText::ColumnName), texts.text(TabrixText::ColumnTown),
          texts.text(TabrixText::ColumnTelephone), texts.text(TabrixText::ColumnModel),
          customers[0].name, customers[0].code, customers[1].name, customers[1].modelName,
          QStringLiteral("Impianti Rossi"), QStringLiteral("Page 1 of 1")})
        EXPECT_TRUE(page.contains(expected)) << expected.toStdString() << "\n"
                                             << page.toStdString();
    // Alpha is listed first (by name) and so numbered 1.
    EXPECT_LT(page.indexOf(QStringLiteral("Alpha Sicurezza")),
              page.indexOf(QStringLiteral("Bravo Impianti")));
}

TEST_F(CustomerListPrintingTest, PrintFollowsTheProgressWindowAndAFailureIsShown) {
    AddTestCustomer(origin, {QStringLiteral("Alpha"), QStringLiteral("0001"), 50, 1, 0});
    const std::vector<tabrix::ListedCustomer> customers =
        tabrix::ListOriginCustomers(origin, {50}, DefaultModelNames(HelperBuild::Manager));
    const std::unique_ptr<ReportPreview> preview =
        tabrix::MakeCustomerListPreview(customers, printing());
    const QString pdf = folder.file(QStringLiteral("printed.pdf"));
    preview->choosePrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    preview->print();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(progress.lastMaximum(), 1);
    EXPECT_EQ(progress.advancedSinceMaximum(), 1);
    ASSERT_FALSE(progress.messages().empty());
    EXPECT_EQ(progress.messages().back().action, ProgressAction::Hide);
    ASSERT_TRUE(PdfPageTexts(pdf).has_value());

    // A printer that cannot be painted on is an error, not a quiet success.
    preview->choosePrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.path());  // a folder is no file
        return true;
    };
    preview->print();
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown().back().kind, MessageKind::Error);
    EXPECT_EQ(dialogs.lastText(), texts.text(TabrixText::PrintFailed));
}

TEST_F(CustomerListPrintingTest, ExecuteShowsEachCustomerInTheProgressWindow) {
    AddTestCustomer(origin, {QStringLiteral("Bravo"), QStringLiteral("0002"), 50, 1, 0});
    AddTestCustomer(origin, {QStringLiteral("Alpha"), QStringLiteral("0009"), 50, 1, 0});
    tabrix::TransferWindow window(services());
    window.destinationEdit()->setText(destination);
    window.onSelect();  // tick both
    window.onExecute();
    EXPECT_EQ(dialogs.lastText(), text(TabrixText::TransferDone));
    const auto& messages = progress.messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front().action, ProgressAction::ShowCaption);
    EXPECT_EQ(messages.front().title, window.windowTitle());
    EXPECT_EQ(progress.lastMaximum(), 2);
    QStringList labels;
    for (const auto& message : messages)
        if (message.action == ProgressAction::ShowLabel) labels.append(message.title);
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Alpha"), QStringLiteral("Bravo")}));
    EXPECT_EQ(messages.back().action, ProgressAction::Hide);
}

}  // namespace
}  // namespace talvo::test
