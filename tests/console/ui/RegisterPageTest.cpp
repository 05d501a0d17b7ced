#include "common/db/Table.h"
#include "common/report/PdfExport.h"
#include "console/log/MaintenanceRegister.h"
#include "console/ui/DeleteDaysDialog.h"
#include "console/ui/EventLogPage.h"
#include "console/ui/EventLogPrintDialog.h"
#include "console/ui/PageFactory.h"
#include "console/ui/RegisterPage.h"
#include "tests/console/ui/EditorFixture.h"
#include "tests/support/DataFolder.h"
#include "tests/support/PdfText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace talvo {
namespace {

using console::RegisterKind;
using console::RegisterLine;
using console::RegisterPage;
using console::RegisterStore;

class RegisterPageTest : public test::EditorFixture,
                         public ::testing::WithParamInterface<RegisterKind> {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        ASSERT_EQ(test::MakeCurrentDataFolder(folder.path(), dialogs), QString());
        state.settings.DataPath = folder.path();
        state.texts = englishTexts();
        session.cliente() = cliente;
        session.cliente().SerialCli = 12;
    }

    static QString Date(QDate day) { return console::RegisterDateText(day); }

    static void Type(RegisterPage& page, int row, int column, const QString& text) {
        QTableWidget* grid = page.grid();
        if (grid->item(row, column) == nullptr)
            grid->setItem(row, column, new QTableWidgetItem(text));
        else
            grid->item(row, column)->setText(text);
    }

    static QString Cell(const RegisterPage& page, int row, int column) {
        const QTableWidgetItem* item = page.grid()->item(row, column);
        return item != nullptr ? item->text() : QString();
    }

    static void PressDown(RegisterPage& page) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(page.grid(), &press);
    }

    std::unique_ptr<RegisterPage> open(console::DeleteDialogRunner runDelete = {}) {
        return std::make_unique<RegisterPage>(GetParam(), session, dialogs, nullptr, nullptr,
                                              std::move(runDelete));
    }

    RegisterStore store() const { return RegisterStore(folder.path(), GetParam()); }
    qint64 storedRows() const {
        return db::Table::open(folder.path() + QStringLiteral("\\Talvo"),
                               console::LayoutOf(GetParam()).table)
            .count();
    }

    test::TestFolder folder;
    const QDate day{2005, 2, 1};
};

TEST_P(RegisterPageTest, TypedLinesAreSavedWholeAndComeBackByDate) {
    const auto page = open();
    const console::RegisterLayout& layout = console::LayoutOf(GetParam());
    EXPECT_EQ(page->grid()->horizontalHeaderItem(4)->text(),
              state.texts.lookupText(layout.headings[2]));
    ASSERT_EQ(page->grid()->rowCount(), 1) << "an empty register offers its first line";
    EXPECT_EQ(Cell(*page, 0, 0), QStringLiteral("1"));

    Type(*page, 0, 1, Date(day.addDays(3)));
    Type(*page, 0, 2, QStringLiteral("Smoke detectors tested"));
    page->grid()->setCurrentCell(0, 2);
    PressDown(*page);
    ASSERT_EQ(page->grid()->rowCount(), 2) << "down-arrow on the last row adds one";
    EXPECT_EQ(Cell(*page, 1, 0), QStringLiteral("2"));
    EXPECT_EQ(page->grid()->currentRow(), 1);
    Type(*page, 1, 1, Date(day));
    Type(*page, 1, 4, QStringLiteral("Battery replaced"));
    PressDown(*page);
    Type(*page, 2, 3, QStringLiteral("no date: not a register line"));
    page->grid()->setCurrentCell(0, 2);
    PressDown(*page);
    EXPECT_EQ(page->grid()->rowCount(), 3) << "down-arrow elsewhere only moves";
    EXPECT_TRUE(page->unsaved());

    page->saveAction()->trigger();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    EXPECT_FALSE(page->unsaved());
    EXPECT_EQ(page->grid()->rowCount(), 2) << "the undated line is dropped";
    EXPECT_EQ(page->lastWord(), state.texts.lookupText(10651).arg(2));
    // The bar and the number column say what they are.
    EXPECT_EQ(page->saveAction()->text(), state.texts.lookupText(10652));
    EXPECT_EQ(page->deleteAction()->text(), state.texts.lookupText(10653));
    EXPECT_EQ(page->printAction()->text(), state.texts.lookupText(10654));
    EXPECT_EQ(page->grid()->horizontalHeaderItem(0)->text(), QStringLiteral("No."));

    const auto reopened = open();
    ASSERT_EQ(reopened->grid()->rowCount(), 2);
    EXPECT_EQ(Cell(*reopened, 0, 1), Date(day)) << "loaded by date";
    EXPECT_EQ(Cell(*reopened, 0, 4), QStringLiteral("Battery replaced"));
    EXPECT_EQ(Cell(*reopened, 1, 0), QStringLiteral("2"));
    EXPECT_EQ(Cell(*reopened, 1, 2), QStringLiteral("Smoke detectors tested"));
    EXPECT_TRUE(Cell(*reopened, 1, 1).contains(QStringLiteral("2005")));
    EXPECT_FALSE(reopened->unsaved());
}

TEST_P(RegisterPageTest, TextStillInItsEditorIsSavedAndTheEditorTakesAtMost255) {
    const auto page = open();
    page->show();
    Type(*page, 0, 1, Date(day));
    QTableWidget* grid = page->grid();
    Type(*page, 0, 3, QString());
    grid->setCurrentCell(0, 3);
    grid->editItem(grid->item(0, 3));
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->maxLength(), console::kRegisterTextLimit);
    editor->setText(QStringLiteral("typed, not yet left"));
    // Down-arrow while typing on the last row adds a row too.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(editor, &press);
    EXPECT_EQ(grid->rowCount(), 2);

    page->saveAction()->trigger();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    const std::vector<RegisterLine> stored = store().load(12);
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].texts[1], QStringLiteral("typed, not yet left"));
}

TEST_P(RegisterPageTest, ABadDateRefusesTheSaveNamingItsLine) {
    const std::vector<RegisterLine> stored = {{day, {"kept", "", ""}}};
    store().replace(12, stored);
    const auto page = open();
    PressDown(*page);  // no current row yet: nothing happens
    page->grid()->setCurrentCell(0, 1);
    PressDown(*page);
    Type(*page, 1, 1, QStringLiteral("31/02/2005"));
    Type(*page, 1, 2, QStringLiteral("typed"));

    page->saveAction()->trigger();
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs.lastText(), state.texts.lookupText(10630).arg(2).arg(u"31/02/2005"));
    EXPECT_EQ(store().load(12), stored) << "nothing stored";
    EXPECT_EQ(Cell(*page, 1, 2), QStringLiteral("typed")) << "the grid keeps what was typed";
    EXPECT_TRUE(page->unsaved());
}

TEST_P(RegisterPageTest, DeleteAsksToSaveFirstAndCancelKeepsTheLines) {
    store().replace(12, std::vector<RegisterLine>{{day, {"first", "", ""}},
                                                  {day.addDays(1), {"second", "", ""}},
                                                  {day.addDays(5), {"third", "", ""}}});
    int runs = 0;
    std::function<void(console::DeleteDaysDialog&)> action;
    const auto page = open([&](console::DeleteDaysDialog& dialog) {
        ++runs;
        action(dialog);
    });
    Type(*page, 2, 1, Date(day.addDays(-10)));
    Type(*page, 2, 3, QStringLiteral("not saved yet"));

    // No: back to the register, nothing saved or deleted.
    dialogs.answerNext(DialogAnswer::No);
    page->deleteAction()->trigger();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(dialogs.shown().back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(Cell(*page, 2, 3), QStringLiteral("not saved yet"));
    EXPECT_TRUE(page->unsaved());

    // Yes saves, then the dialog; Cancel in it keeps the grid as it is.
    action = [](console::DeleteDaysDialog& dialog) { dialog.reject(); };
    dialogs.answerNext(DialogAnswer::Yes);
    page->deleteAction()->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(store().load(12)[0].texts[1], QStringLiteral("not saved yet"));
    // A reload would show the line first, by its date: the grid was kept.
    EXPECT_EQ(Cell(*page, 2, 3), QStringLiteral("not saved yet"));
    EXPECT_FALSE(page->unsaved());
    Type(*page, 0, 2, QStringLiteral("edited after"));
    dialogs.answerNext(DialogAnswer::No);
    page->deleteAction()->trigger();
    EXPECT_EQ(Cell(*page, 0, 2), QStringLiteral("edited after"));
    page->saveAction()->trigger();

    // OK removes whole days and shows what is left.
    dialogs.clear();
    action = [&](console::DeleteDaysDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), GetParam() == RegisterKind::Inspections
                                           ? QStringLiteral("TfrmDeleteIsp")
                                           : QStringLiteral("TfrmDeleteReg"));
        EXPECT_EQ(dialog.windowTitle(),
                  state.texts.lookupText(GetParam() == RegisterKind::Inspections ? 10655 : 10656));
        dialog.setDates(Date(day), day.addDays(1).toString(Qt::ISODate));
        dialog.onOkClicked();
    };
    page->deleteAction()->trigger();
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(dialogs.shown().size(), 1U) << "only the question with the count";
    EXPECT_EQ(dialogs.lastText(),
              state.texts.lookupText(10645).arg(2).arg(Date(day), Date(day.addDays(1))));
    EXPECT_EQ(page->lastWord(), state.texts.lookupText(10646).arg(2));
    ASSERT_EQ(page->grid()->rowCount(), 1) << "the grid shows what is left";
    EXPECT_EQ(Cell(*page, 0, 2), QStringLiteral("third"));
    EXPECT_EQ(Cell(*page, 0, 3), QStringLiteral("not saved yet"));
    EXPECT_EQ(store().load(12).size(), 1U);
}

TEST_P(RegisterPageTest, AMissingTableIsShownAndTheTypedLinesStay) {
    state.settings.DataPath = folder.path() + QStringLiteral("/nowhere");
    int runs = 0;
    const auto page = open([&](console::DeleteDaysDialog& dialog) {
        ++runs;
        dialog.onOkClicked();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << "a failed delete keeps the dialog open";
        dialog.reject();
    });
    ASSERT_EQ(dialogs.shown().size(), 1U) << "the load on show";
    EXPECT_EQ(dialogs.shown()[0].kind, MessageKind::Error);

    // Nothing typed: the delete runs and fails with its error.
    page->deleteAction()->trigger();
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(dialogs.shown().size(), 2U);
    EXPECT_EQ(dialogs.shown()[1].kind, MessageKind::Error);

    // The grid does not hold what is stored: no save may replace it.
    EXPECT_FALSE(page->saveAction()->isEnabled());
    Type(*page, 0, 1, Date(day));
    Type(*page, 0, 2, QStringLiteral("typed"));
    page->onSaveClicked();
    page->deleteAction()->trigger();
    EXPECT_EQ(runs, 1) << "no delete that would reload over the typed lines";
    EXPECT_EQ(dialogs.shown().size(), 2U);
    EXPECT_EQ(Cell(*page, 0, 2), QStringLiteral("typed"));
    EXPECT_TRUE(page->unsaved());
}

TEST_P(RegisterPageTest, AStoredDateThatCannotBeReadStopsTheLoadAndTheSave) {
    store().replace(12, std::vector<RegisterLine>{{day, {"kept", "", ""}}});
    {
        db::Table table = db::Table::open(folder.path() + QStringLiteral("\\Talvo"),
                                          console::LayoutOf(GetParam()).table);
        table.execute(QStringLiteral("UPDATE %1 SET Data = 'soon'").arg(table.quotedName()));
    }
    const auto page = open();
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("soon")));
    EXPECT_FALSE(page->saveAction()->isEnabled());
    page->onSaveClicked();
    EXPECT_EQ(storedRows(), 1) << "the line is still stored";
}

TEST_P(RegisterPageTest, ANeverStoredCustomerShowsOneLineAndCannotSaveOrDelete) {
    store().replace(0, std::vector<RegisterLine>{{day, {"stray", "", ""}}});
    session.cliente().SerialCli = 0;
    const auto page = open();
    EXPECT_FALSE(page->saveAction()->isEnabled());
    EXPECT_FALSE(page->deleteAction()->isEnabled());
    EXPECT_TRUE(page->printAction()->isEnabled());
    ASSERT_EQ(page->grid()->rowCount(), 1);
    EXPECT_EQ(Cell(*page, 0, 2), QString());
}

TEST_P(RegisterPageTest, ThePrintoutHoldsTitleHeadingsAndCells) {
    store().replace(12, std::vector<RegisterLine>{{day, {"Sirens checked", "Panel A", "none"}}});
    const auto page = open();
    const report::PagedReport printout = page->printout();
    EXPECT_EQ(printout.report().orientation, report::Orientation::Portrait);
    const QString pdf = folder.file(QStringLiteral("register.pdf"));
    QString error;
    ASSERT_TRUE(report::ExportPdf(printout, pdf, &error)) << error.toStdString();
    const auto pages = test::PdfPageTexts(pdf);
    ASSERT_TRUE(pages.has_value()) << "pdftotext (poppler-utils) is needed";
    ASSERT_EQ(pages->size(), 1);
    // The title may wrap in the title band.
    const QString text = pages->front().simplified();
    const console::RegisterLayout& layout = console::LayoutOf(GetParam());
    for (const QString& expected :
         {state.texts.lookupText(layout.title), state.texts.lookupText(layout.headings[1]),
          Date(day), QStringLiteral("Sirens checked"), QStringLiteral("Panel A"),
          QStringLiteral("none")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << pages->front().toStdString();
}

TEST_P(RegisterPageTest, ItsTreeNodeOpensIt) {
    store().replace(12, std::vector<RegisterLine>{{day, {"stored", "", ""}}});
    const int node = GetParam() == RegisterKind::Inspections ? 11 : 12;
    const console::PageFactory factory =
        console::EditorPageFactory(session, dialogs, nullptr, nullptr);
    const std::unique_ptr<QWidget> widget(
        factory(console::PageOfNode(node, cliente.TipoCentrale), nullptr));
    const auto* page = qobject_cast<const RegisterPage*>(widget.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->kind(), GetParam());
    EXPECT_EQ(Cell(*page, 0, 2), QStringLiteral("stored")) << "a current customer is loaded";
}

INSTANTIATE_TEST_SUITE_P(BothRegisters, RegisterPageTest,
                         ::testing::Values(RegisterKind::Inspections, RegisterKind::Occasional));

class LogPrintRangeTest : public test::EditorFixture {};

TEST_F(LogPrintRangeTest, OnlyTheChosenDaysArePrinted) {
    state.texts = englishTexts();
    session.cliente() = cliente;
    session.cliente().Rel_firmware = QStringLiteral("1.3");
    for (auto& slot : session.working().Eventi) slot.Evento = config::kEmptyEventCode;
    // Three days of events: 1 February 2005 is day 1858.
    for (int i = 0; i < 6; ++i)
        session.working().Eventi[static_cast<std::size_t>(i)] = {
            static_cast<std::uint16_t>(600 + i), static_cast<std::uint16_t>(1858 + i / 2), 1,
            static_cast<std::uint8_t>(i)};
    console::EventLogPage page(session, dialogs, nullptr);

    console::EventLogPrintDialog setup(state.texts, QDate(2005, 2, 1), QDate(2005, 2, 3));
    EXPECT_FALSE(setup.days()) << "every row unless asked";
    EXPECT_FALSE(setup.fromEdit()->isEnabled());
    setup.rangeCheck()->setChecked(true);
    EXPECT_TRUE(setup.fromEdit()->isEnabled());
    EXPECT_EQ(setup.fromEdit()->date(), QDate(2005, 2, 1));
    EXPECT_EQ(setup.toEdit()->date(), QDate(2005, 2, 3));
    setup.fromEdit()->setDate(QDate(2005, 2, 2));
    setup.toEdit()->setDate(QDate(2005, 2, 2));
    const auto days = setup.days();
    ASSERT_TRUE(days);

    const auto rowsPrinted = [](const report::PagedReport& printout) {
        QStringList numbers;
        for (const QString& text : report::PageTexts(printout, 0))
            if (text.size() == 1 && text.front().isDigit()) numbers.append(text);
        return numbers;
    };
    EXPECT_EQ(rowsPrinted(page.printout()),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}));
    const report::PagedReport ranged = page.printout(days);
    EXPECT_EQ(ranged.report().orientation, report::Orientation::Portrait);
    EXPECT_EQ(rowsPrinted(ranged), (QStringList{QStringLiteral("3"), QStringLiteral("4")}))
        << "rows keep their numbers";
}

}  // namespace
}  // namespace talvo
