#include "tests/dbtools/tabrix/OperatorFixture.h"

#include "dbtools/tabrix/logic/OperatorActions.h"
#include "dbtools/tabrix/logic/TabrixTexts.h"

namespace talvo::test {
namespace {

using tabrix::OperatorForm;
using tabrix::OperatorRights;
using tabrix::SaveResult;
using tabrix::TabrixText;

class OperatorActionsTest : public OperatorFixture {
protected:
    void SetUp() override {
        OperatorFixture::SetUp();
        ASSERT_TRUE(texts.load(folder.path(), ResourcesFolder(), QStringLiteral("English")));
        add(QStringLiteral("master"), QStringLiteral("TALVO"), {255, 255, 255});
    }
    QString text(TabrixText number) const { return texts.text(number); }
    OperatorRights rightsOf(const QString& name) const { return store.find(name)->rights; }

    tabrix::TabrixTexts texts;
    const tabrix::LoginGrant writer{true, true, true};
};

TEST_F(OperatorActionsTest, ANameOfBlanksKeepsTheDialogOpenAndWritesNothing) {
    OperatorForm form = tabrix::NewOperatorForm();
    form.name = QStringLiteral("   ");
    EXPECT_EQ(tabrix::SaveOperator(store, form, dialogs, texts), SaveResult::KeepOpen);
    EXPECT_EQ(store.names(), QStringList{QStringLiteral("master")});
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(OperatorActionsTest, DifferentConfirmationIsRefusedWithTheDialogOpen) {
    OperatorForm form = tabrix::NewOperatorForm();
    form.name = QStringLiteral("anna");
    form.password = QStringLiteral("ab");
    form.confirmation = QStringLiteral("ac");
    EXPECT_EQ(tabrix::SaveOperator(store, form, dialogs, texts), SaveResult::KeepOpen);
    // Not the login's "Wrong password.": the two fields disagree.
    EXPECT_EQ(dialogs.lastText(), text(TabrixText::PasswordsDiffer));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("The two passwords differ."));
    EXPECT_FALSE(store.find(QStringLiteral("anna")));
}

TEST_F(OperatorActionsTest, ANewOperatorIsInsertedUnderItsTrimmedName) {
    OperatorForm form = tabrix::NewOperatorForm();
    form.name = QStringLiteral("  anna ");
    form.password = form.confirmation = QStringLiteral("Pw12");
    form.rights = {0x05, 0x01, 0x0C};
    EXPECT_EQ(tabrix::SaveOperator(store, form, dialogs, texts), SaveResult::Close);
    EXPECT_EQ(dialogs.lastText(), text(TabrixText::OperatorSaved));
    const std::optional<tabrix::StoredOperator> anna = store.find(QStringLiteral("anna"));
    ASSERT_TRUE(anna);
    EXPECT_EQ(anna->rights, (OperatorRights{0x05, 0x01, 0x0C}));
    EXPECT_EQ(anna->password(), QStringLiteral("Pw12"));
}

TEST_F(OperatorActionsTest, AnExistingOperatorAsksForRightsAndThenForThePassword) {
    add(QStringLiteral("anna"), QStringLiteral("old"), {1, 1, 1});
    OperatorForm form = tabrix::ModifyOperatorForm(*store.find(QStringLiteral("anna")), writer);
    form.rights = {2, 3, 4};
    form.password = form.confirmation = QStringLiteral("new");
    dialogs.answerNext(DialogAnswer::Yes);
    dialogs.answerNext(DialogAnswer::No);
    EXPECT_EQ(tabrix::SaveOperator(store, form, dialogs, texts), SaveResult::Close);
    ASSERT_EQ(dialogs.shown().size(), 3U);
    EXPECT_EQ(dialogs.shown()[0].text, text(TabrixText::OverwriteOperator));
    EXPECT_EQ(dialogs.shown()[1].text, text(TabrixText::ChangePassword));
    EXPECT_EQ(rightsOf(QStringLiteral("anna")), (OperatorRights{2, 3, 4}));
    EXPECT_EQ(store.find(QStringLiteral("anna"))->password(), QStringLiteral("old"));

    dialogs.clear();
    EXPECT_EQ(tabrix::SaveOperator(store, form, dialogs, texts), SaveResult::Close);
    EXPECT_EQ(store.find(QStringLiteral("anna"))->password(), QStringLiteral("new"));
}

TEST_F(OperatorActionsTest, NoToOverwriteWritesNothing) {
    add(QStringLiteral("anna"), QStringLiteral("old"), {1, 1, 1});
    OperatorForm form = tabrix::NewOperatorForm();
    form.name = QStringLiteral("anna");
    dialogs.answerNext(DialogAnswer::No);
    EXPECT_EQ(tabrix::SaveOperator(store, form, dialogs, texts), SaveResult::Close);
    EXPECT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(rightsOf(QStringLiteral("anna")), (OperatorRights{1, 1, 1}));
}

TEST_F(OperatorActionsTest, SetUnderTheNameMasterKeepsItsMasks) {
    OperatorForm form = tabrix::NewOperatorForm();
    form.name = QStringLiteral("master");
    form.password = form.confirmation = QStringLiteral("TALVO");
    form.rights = {};  // every box of the empty dialog unticked
    EXPECT_EQ(tabrix::SaveOperator(store, form, dialogs, texts), SaveResult::Close);
    EXPECT_EQ(rightsOf(QStringLiteral("master")), (OperatorRights{255, 255, 255}));
}

TEST_F(OperatorActionsTest, ModifyOfMasterChangesOnlyTheMasterOnlyFlag) {
    OperatorForm form = tabrix::ModifyOperatorForm(*store.find(QStringLiteral("master")), writer);
    EXPECT_FALSE(form.nameEditable);
    EXPECT_FALSE(form.rightsEditable);
    EXPECT_TRUE(form.masterFlagEditable);
    form.rights = {0, 0, 0};  // only bit 7 of the second mask comes from the boxes
    EXPECT_EQ(tabrix::SaveOperator(store, form, dialogs, texts), SaveResult::Close);
    EXPECT_EQ(rightsOf(QStringLiteral("master")), (OperatorRights{255, 0x7F, 255}));
}

TEST_F(OperatorActionsTest, ModifyFormFollowsTheGrantAndTheOperator) {
    add(QStringLiteral("anna"), QStringLiteral("pw"), {0, 0x81, 0});
    const tabrix::LoginGrant reader{true, true, false};
    const OperatorForm form =
        tabrix::ModifyOperatorForm(*store.find(QStringLiteral("anna")), reader);
    EXPECT_FALSE(form.okEnabled);
    EXPECT_TRUE(form.nameEditable);
    EXPECT_FALSE(form.masterFlagEditable);
    EXPECT_EQ(form.password, QStringLiteral("pw"));
    EXPECT_EQ(form.confirmation, QStringLiteral("pw"));
    EXPECT_TRUE(tabrix::ModifyOperatorForm(*store.find(QStringLiteral("anna")), writer).okEnabled);
}

TEST_F(OperatorActionsTest, DeleteNeedsTheWriteRightAndSparesMasterInAnyCase) {
    add(QStringLiteral("Master"), QString(), {});
    add(QStringLiteral("anna"), QString(), {});
    const tabrix::LoginGrant reader{true, true, false};
    EXPECT_FALSE(tabrix::DeleteOperator(store, QStringLiteral("anna"), reader, dialogs, texts));
    EXPECT_EQ(dialogs.lastText(), text(TabrixText::NoRight));
    for (const QString& name : {QStringLiteral("master"), QStringLiteral("Master")}) {
        EXPECT_FALSE(tabrix::DeleteOperator(store, name, writer, dialogs, texts));
        EXPECT_EQ(dialogs.lastText(), text(TabrixText::MasterUndeletable));
    }
    dialogs.answerNext(DialogAnswer::No);
    EXPECT_FALSE(tabrix::DeleteOperator(store, QStringLiteral("anna"), writer, dialogs, texts));
    EXPECT_TRUE(tabrix::DeleteOperator(store, QStringLiteral("anna"), writer, dialogs, texts));
    EXPECT_EQ(store.names(), (QStringList{QStringLiteral("Master"), QStringLiteral("master")}));
}

TEST_F(OperatorActionsTest, PasswordFieldsTakeLettersAndDigitsOnly) {
    for (const QChar c : QStringLiteral("09AZaz"))
        EXPECT_TRUE(tabrix::IsPasswordCharacter(c)) << static_cast<int>(c.unicode());
    for (const QChar c : QStringLiteral(" \\-_.\u00e8"))
        EXPECT_FALSE(tabrix::IsPasswordCharacter(c)) << static_cast<int>(c.unicode());
}

}  // namespace
}  // namespace talvo::test
