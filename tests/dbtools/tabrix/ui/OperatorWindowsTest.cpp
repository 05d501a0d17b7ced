#include "tests/dbtools/tabrix/OperatorFixture.h"

#include "dbtools/tabrix/logic/TabrixTexts.h"
#include "dbtools/tabrix/ui/FolderPicker.h"
#include "dbtools/tabrix/ui/LoginDialog.h"
#include "dbtools/tabrix/ui/LoginPrompt.h"
#include "dbtools/tabrix/ui/ManagerWindow.h"
#include "dbtools/tabrix/ui/OperatorDialog.h"
#include "dbtools/tabrix/ui/OperatorListWindow.h"
#include "dbtools/tabrix/ui/ToolsWindow.h"

#include "common/db/EngineSettings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>

#include <functional>

namespace talvo::test {
namespace {

using tabrix::LoginGrant;
using tabrix::TabrixText;

class ScriptedLogin final : public tabrix::LoginPrompt {
public:
    LoginGrant login() override {
        ++asked;
        return grant;
    }
    LoginGrant grant;
    int asked = 0;
};

class OperatorWindowsTest : public OperatorFixture {
protected:
    void SetUp() override {
        OperatorFixture::SetUp();
        ASSERT_TRUE(texts.load(folder.path(), ResourcesFolder(), QStringLiteral("English")));
        add(QStringLiteral("master"), QStringLiteral("TALVO"), {255, 255, 255});
        add(QStringLiteral("anna"), QStringLiteral("pw"), {1, 1, 1});
    }
    tabrix::OperatorServices services() {
        return {store, dialogs, texts, login, QStringLiteral("Clock"), QStringLiteral("Timer")};
    }
    // Runs `act` on the operator dialog once it is up.
    void onOperatorDialog(std::function<void(tabrix::OperatorDialog&)> act) {
        QTimer::singleShot(0, [this, act] {
            auto* dialog = qobject_cast<tabrix::OperatorDialog*>(QApplication::activeModalWidget());
            dialogShown = dialog != nullptr;
            if (!dialog) return;
            act(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
    }
    QString text(TabrixText number) const { return texts.text(number); }

    tabrix::TabrixTexts texts;
    ScriptedLogin login;
    bool dialogShown = false;
};

TEST_F(OperatorWindowsTest, SetFromTheMenuNeedsTheWriteRightThenSavesANewOperator) {
    tabrix::ManagerWindow window({services(), folder.path(), QString(), QString(), {}, {}, {}},
                                 QStringLiteral("English"));
    EXPECT_FALSE(window.exportAction()->isVisible());
    login.grant = {true, true, false};
    window.setAction()->trigger();
    EXPECT_EQ(dialogs.lastText(), text(TabrixText::NoRight));

    login.grant = {true, true, true};
    onOperatorDialog([](tabrix::OperatorDialog& dialog) {
        EXPECT_FALSE(dialog.box(1, tabrix::kMasterOnlyBit)->isEnabled());
        dialog.nameEdit()->setText(QStringLiteral(" bruno "));
        dialog.passwordEdit()->setText(QStringLiteral("Ab1"));
        dialog.confirmationEdit()->setText(QStringLiteral("Ab1"));
        dialog.box(0, 1)->setChecked(true);
        dialog.box(2, 3)->setChecked(true);
        dialog.okButton()->click();
    });
    window.setAction()->trigger();
    EXPECT_TRUE(dialogShown);
    const std::optional<tabrix::StoredOperator> bruno = store.find(QStringLiteral("bruno"));
    ASSERT_TRUE(bruno);
    EXPECT_EQ(bruno->rights, (tabrix::OperatorRights{0x02, 0, 0x08}));
    EXPECT_EQ(bruno->password(), QStringLiteral("Ab1"));
}

TEST_F(OperatorWindowsTest, ThePasswordFieldsRefuseOtherCharactersAndLength) {
    tabrix::OperatorDialog dialog(store, tabrix::NewOperatorForm(), dialogs, texts, {}, {});
    dialog.passwordEdit()->setText(QString());
    for (const QChar c : QStringLiteral("a-b c1234567890")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(dialog.passwordEdit(), &key);
    }
    EXPECT_EQ(dialog.passwordEdit()->text(), QStringLiteral("abc12345"));
}

TEST_F(OperatorWindowsTest, ModifyOfMasterByAReaderShowsItLockedAndCannotSave) {
    tabrix::OperatorListWindow list(services());
    ASSERT_EQ(list.list()->count(), 2);
    EXPECT_EQ(list.list()->item(0)->text(), QStringLiteral("anna"));
    login.grant = {true, true, false};
    list.list()->setCurrentRow(1);
    onOperatorDialog([](tabrix::OperatorDialog& dialog) {
        EXPECT_FALSE(dialog.nameEdit()->isEnabled());
        EXPECT_FALSE(dialog.okButton()->isEnabled());
        EXPECT_TRUE(dialog.box(1, tabrix::kMasterOnlyBit)->isEnabled());
        EXPECT_FALSE(dialog.box(0, 0)->isEnabled());
        EXPECT_TRUE(dialog.box(0, 0)->isChecked());
        EXPECT_EQ(dialog.passwordEdit()->text(), QStringLiteral("TALVO"));
    });
    list.onModify();
    EXPECT_TRUE(dialogShown);
}

TEST_F(OperatorWindowsTest, DeleteFromTheListSparesMasterAndRefills) {
    tabrix::OperatorListWindow list(services());
    login.grant = {true, true, true};
    list.onDelete();
    EXPECT_EQ(dialogs.lastText(), text(TabrixText::NoSelection));
    list.list()->setCurrentRow(1);
    list.onDelete();
    EXPECT_EQ(dialogs.lastText(), text(TabrixText::MasterUndeletable));
    list.list()->setCurrentRow(0);
    list.onDelete();
    ASSERT_EQ(list.list()->count(), 1);
    EXPECT_EQ(list.list()->item(0)->text(), QStringLiteral("master"));
}

TEST_F(OperatorWindowsTest, TheLoginBoxGrantsOrSaysWhy) {
    tabrix::LoginDialog box(store, dialogs, texts);
    box.nameEdit()->setText(QStringLiteral("anna"));
    box.passwordEdit()->setText(QStringLiteral("wrong"));
    box.onOk();
    EXPECT_FALSE(box.grant().loggedIn);
    EXPECT_EQ(dialogs.lastText(), text(TabrixText::WrongPassword));
    box.passwordEdit()->setText(QStringLiteral("pw"));
    box.onOk();
    EXPECT_TRUE(box.grant().loggedIn);
    EXPECT_TRUE(box.grant().mayRead);
    EXPECT_FALSE(box.grant().mayWrite);
    EXPECT_EQ(box.passwordEdit()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(box.windowTitle().endsWith(QLatin1String(" (master)")));
}

TEST_F(OperatorWindowsTest, TheOperatorManagementReadBoxOpensOperatorsReadOnly) {
    // Ticked in the settings dialog as "Operator management: read" only.
    add(QStringLiteral("gino"), QStringLiteral("pw"), {0, 0x04, 0});
    login.grant = store.login(QStringLiteral("gino"), QStringLiteral("pw")).grant;
    tabrix::OperatorListWindow list(services());
    list.list()->setCurrentRow(0);  // anna
    onOperatorDialog([](tabrix::OperatorDialog& dialog) {
        EXPECT_EQ(dialog.nameEdit()->text(), QStringLiteral("anna"));
        EXPECT_FALSE(dialog.okButton()->isEnabled());
    });
    list.onModify();
    EXPECT_TRUE(dialogShown);
    EXPECT_NE(dialogs.lastText(), text(TabrixText::NoRight));
}

TEST_F(OperatorWindowsTest, BoxesAndTheMainWindowAreTitledTabrix) {
    tabrix::NameTabrixApplication();
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Tabrix"));
    tabrix::ManagerWindow window({services(), folder.path(), QString(), QString(), {}, {}, {}},
                                 QStringLiteral("English"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tabrix"));
}

TEST_F(OperatorWindowsTest, TheChosenLanguageIsKeptInTabrixIni) {
    tabrix::ManagerWindow window({services(),
                                  folder.path(),
                                  QString(),
                                  QStringLiteral("&Language..."),
                                  [](const QString& current, const QString& caption) {
                                      EXPECT_EQ(current, QStringLiteral("English"));
                                      EXPECT_EQ(caption, QStringLiteral("Language"));
                                      return QStringLiteral("Italiano  ");
                                  },
                                  {},
                                  {}},
                                 QStringLiteral("English"));
    window.languageAction()->trigger();
    EXPECT_EQ(window.language(), QStringLiteral("Italiano"));
    EXPECT_TRUE(folder.read(QStringLiteral("TABRIX.INI")).contains("Language=Italiano"));
}

TEST(TabrixToolsTest, UpdateStructureGivesTheDatabaseItsMasterOperator) {
    TestFolder folder;
    ScriptedDialogs dialogs;
    ASSERT_EQ(MakeCurrentDataFolder(folder.path(), dialogs), QString());
    tabrix::TabrixTexts texts;
    ASSERT_TRUE(texts.load(folder.path(), ResourcesFolder(), QStringLiteral("English")));
    tabrix::OperatorStore store(folder.path());
    ASSERT_TRUE(store.names().isEmpty());
    tabrix::ToolsWindow tools(folder.path(), folder.path(), dialogs, texts);
    ASSERT_TRUE(tools.updateButton()->isEnabled());
    tools.onUpdate();
    EXPECT_TRUE(store.login(QStringLiteral("master"), db::DefaultMasterPassword()).grant.mayWrite);
    tools.folderEdit()->setText(folder.path() + QStringLiteral("/Talvo"));
    EXPECT_FALSE(tools.updateButton()->isEnabled());
}

TEST(TabrixToolsTest, FolderPickersHideTheProductFolders) {
    TestFolder data;
    data.write("Fendra/Zone.DB", "x");     // a product line with its marker table
    data.write("Quessa/quessa.db", "x");   // another one
    data.write("Shop/Clienti.DB", "x");    // a database of its own
    data.write("Wendle/readme.txt", "x");  // a product's name without its marker
    QStandardItemModel folders;
    for (const char* name : {"Fendra", "Quessa", "Shop", "Wendle"}) {
        auto* item = new QStandardItem(QString::fromLatin1(name));
        item->setData(data.path() + QLatin1Char('/') + QString::fromLatin1(name),
                      QFileSystemModel::FilePathRole);
        folders.appendRow(item);
    }
    tabrix::ProductFolderFilter filter;
    filter.setSourceModel(&folders);
    QStringList shown;
    for (int row = 0; row < filter.rowCount(); ++row)
        shown.append(filter.index(row, 0).data().toString());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Shop"), QStringLiteral("Wendle")}));
}

TEST_F(OperatorWindowsTest, TheMainMenuHasItsHelpItem) {
    tabrix::ManagerWindow window({services(), folder.path(), QString(), QString(), {}, {}, {}},
                                 QStringLiteral("English"));
    ASSERT_NE(window.helpAction(), nullptr);
    EXPECT_EQ(window.helpAction()->text(), text(TabrixText::Help));
    window.helpAction()->trigger();  // nothing to open, nothing shown
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(TabrixToolsTest, TheFolderIsShownWithTheSystemsSeparators) {
    TestFolder folder;
    ScriptedDialogs dialogs;
    tabrix::TabrixTexts texts;
    tabrix::ToolsWindow tools(folder.path(), folder.path() + QStringLiteral("\\Data\\"), dialogs,
                              texts);
    EXPECT_EQ(tools.folderEdit()->text(),
              QDir::toNativeSeparators(folder.path() + QStringLiteral("/Data/")));
}

}  // namespace
}  // namespace talvo::test
