#include "tests/dbtools/tabrix/TransferFixture.h"

#include "dbtools/tabrix/ui/AccessCodeDialog.h"
#include "dbtools/tabrix/ui/ChoiceDialog.h"
#include "dbtools/tabrix/ui/TransferWindow.h"

#include "common/db/AccessCode.h"
#include "common/db/Table.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

using tabrix::TabrixText;

class TransferWindowTest : public ::testing::Test, public TransferFixture {
protected:
    tabrix::TransferWindow::Services services() {
        return {origin,
                false,
                DefaultModelNames(HelperBuild::Manager),
                dialogs,
                texts,
                choices,
                [this](const QString& code) {
                    askedCodes.append(code);
                    return acceptCode;
                }};
    }
    QStringList names(const tabrix::TransferWindow& window) const {
        QStringList shown;
        for (int i = 0; i < window.customerList()->topLevelItemCount(); ++i)
            shown.append(window.customerList()->topLevelItem(i)->text(2));
        return shown;
    }
    QStringList askedCodes;
    bool acceptCode = true;
};

TEST_F(TransferWindowTest, FilterSortSelectAndExecuteCopyTheTickedCustomers) {
    AddTestCustomer(origin, {QStringLiteral("Charlie"), QStringLiteral("0003"), 50, 1, 0});
    AddTestCustomer(origin, {QStringLiteral("alpha"), QStringLiteral("0002"), 51, 2, 1});
    AddTestCustomer(origin, {QStringLiteral("Bravo"), QStringLiteral("0001"), 1, 1, 0});
    AddTestCustomer(destination, {QStringLiteral("Bravo"), QStringLiteral("0009"), 1, 1, 0});
    tabrix::TransferWindow window(services());
    window.destinationEdit()->setText(destination);
    EXPECT_EQ(names(window), (QStringList{QStringLiteral("alpha"), QStringLiteral("Bravo"),
                                          QStringLiteral("Charlie")}));
    EXPECT_TRUE(window.status()->text().endsWith(QLatin1String(" 3")));

    window.sortBy(1);  // code
    EXPECT_EQ(names(window), (QStringList{QStringLiteral("Bravo"), QStringLiteral("alpha"),
                                          QStringLiteral("Charlie")}));
    // Untick the QUESSA models in the product filter: Bravo leaves the list.
    for (int i = 0; i < window.productFilter()->count(); ++i) {
        QListWidgetItem* item = window.productFilter()->item(i);
        if (item->text() == ModelName(DefaultModelNames(HelperBuild::Manager), 1))
            item->setCheckState(Qt::Unchecked);
    }
    EXPECT_EQ(names(window).size(), 2);
    for (int i = 0; i < window.productFilter()->count(); ++i)
        window.productFilter()->item(i)->setCheckState(Qt::Checked);

    window.onSelect();
    ASSERT_EQ(window.customerList()->topLevelItemCount(), 3);
    EXPECT_EQ(window.customerList()->topLevelItem(2)->checkState(0), Qt::Checked);
    window.customerList()->topLevelItem(2)->setCheckState(0, Qt::Unchecked);  // Charlie stays
    choices.script = {tabrix::TransferChoice::Skip};                          // Bravo is asked
    window.onExecute();
    EXPECT_EQ(choices.asked.size(), 1U);
    EXPECT_GT(SerialByName(destination, QStringLiteral("alpha")), 0);
    EXPECT_EQ(SerialByName(destination, QStringLiteral("Charlie")), -1);
    EXPECT_EQ(window.customerList()->topLevelItem(0)->checkState(0), Qt::Unchecked);  // alpha
    EXPECT_EQ(window.customerList()->topLevelItem(1)->checkState(0), Qt::Checked);    // Bravo
    EXPECT_EQ(dialogs.lastText(), text(TabrixText::TransferDone));
}

TEST_F(TransferWindowTest, ARunThatMovedNothingSaysSo) {
    AddTestCustomer(origin, {QStringLiteral("Bravo"), QStringLiteral("0001"), 1, 1, 0});
    AddTestCustomer(destination, {QStringLiteral("Bravo"), QStringLiteral("0009"), 1, 1, 0});
    tabrix::TransferWindow window(services());
    window.destinationEdit()->setText(destination);
    window.onSelect();
    ASSERT_EQ(window.customerList()->topLevelItem(0)->checkState(0), Qt::Checked);
    choices.script = {tabrix::TransferChoice::Skip};  // "Do not transfer"
    window.onExecute();
    EXPECT_EQ(choices.asked.size(), 1U);
    EXPECT_EQ(dialogs.lastText(), text(TabrixText::NothingTransferred));
    EXPECT_NE(dialogs.lastText(), text(TabrixText::TransferDone));
}

TEST_F(TransferWindowTest, FoldersAreShownWithTheSystemsSeparators) {
    auto withRoot = services();
    withRoot.dataRoot = origin + QStringLiteral("\\");  // as the start-up derives it
    tabrix::TransferWindow window(std::move(withRoot));
    for (const QLineEdit* edit : {window.originEdit(), window.destinationEdit()}) {
        EXPECT_EQ(edit->text(), QDir::toNativeSeparators(origin + QLatin1Char('/')));
        EXPECT_FALSE(edit->text().contains(QLatin1Char('\\')));
    }
}

TEST_F(TransferWindowTest, TheChoiceDialogShowsTheLastChangeInTheLocale) {
    const tabrix::ChoiceQuestion question{{QStringLiteral("0001"),
                                           QStringLiteral("A"),
                                           {},
                                           QStringLiteral("2026-12-13T00:00:00.000")},
                                          {QStringLiteral("0001"),
                                           QStringLiteral("B"),
                                           {},
                                           QStringLiteral("2026-12-14T09:15:00.000")},
                                          {QStringLiteral("0002"), QStringLiteral("A"), {}, {}}};
    tabrix::ChoiceDialog dialog(question, texts);
    QStringList shown;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) shown.append(label->text());
    EXPECT_TRUE(shown.contains(
        QLocale().toString(QDateTime(QDate(2026, 12, 13), QTime(0, 0)), QLocale::ShortFormat)));
    EXPECT_TRUE(shown.contains(
        QLocale().toString(QDateTime(QDate(2026, 12, 14), QTime(9, 15)), QLocale::ShortFormat)));
    for (const QString& text : shown) EXPECT_FALSE(text.contains(QLatin1String("T00:00")));
}

TEST_F(TransferWindowTest, TheAccessCodeIsAskedOnceAndCancelKeepsTheWindowClosed) {
    {
        db::Table comune = db::Table::open(origin, QStringLiteral("COMUNE.DB"));
        comune.insert({{QStringLiteral("PanelType"), 9},
                       {QStringLiteral("Togointo"), db::EncodeAccessCode(QStringLiteral("SECRET"))},
                       {QStringLiteral("SerialCli"), 6}});
    }
    tabrix::TransferWindow window(services());
    acceptCode = false;
    EXPECT_FALSE(window.unlock());
    acceptCode = true;
    EXPECT_TRUE(window.unlock());
    EXPECT_EQ(askedCodes, (QStringList{QStringLiteral("SECRET"), QStringLiteral("SECRET")}));
}

TEST_F(TransferWindowTest, ThePasswordBoxStaysOpenOnAWrongCode) {
    tabrix::AccessCodeDialog box(QStringLiteral("SECRET"), dialogs, texts);
    box.passwordEdit()->setText(QStringLiteral("secre"));
    box.onOk();
    EXPECT_NE(box.result(), QDialog::Accepted);
    EXPECT_EQ(dialogs.lastText(), text(TabrixText::PasswordWrong));
    box.passwordEdit()->setText(QStringLiteral("secret"));
    box.onOk();
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST_F(TransferWindowTest, TheChoiceDialogStartsOnCreateAndItsCancelStops) {
    const tabrix::ChoiceQuestion question{{QStringLiteral("0001"), QStringLiteral("A"), {}, {}},
                                          {QStringLiteral("0001"), QStringLiteral("B"), {}, {}},
                                          {QStringLiteral("0002"), QStringLiteral("A"), {}, {}}};
    tabrix::ChoiceDialog dialog(question, texts);
    EXPECT_TRUE(dialog.option(tabrix::TransferChoice::Create)->isChecked());
    dialog.option(tabrix::TransferChoice::Keep)->setChecked(true);
    dialog.accept();
    EXPECT_EQ(dialog.choice(), tabrix::TransferChoice::Keep);
    dialog.reject();
    EXPECT_EQ(dialog.choice(), tabrix::TransferChoice::Stop);
}

}  // namespace
}  // namespace talvo::test
