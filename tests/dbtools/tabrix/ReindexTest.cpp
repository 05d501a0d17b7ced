#include "dbtools/tabrix/logic/StructureUpdate.h"
#include "dbtools/tabrix/logic/TabrixTexts.h"

#include "common/db/Reindex.h"
#include "common/db/StructureTables.h"
#include "common/db/Table.h"

#include "tests/support/DataFolder.h"
#include "tests/support/RecordingProgressSink.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace talvo::test {
namespace {

using tabrix::TabrixText;

// A table's index `name` with its fields, or nothing.
std::optional<db::TableIndex> IndexOf(const QString& folder, const QString& table,
                                      const QString& name) {
    const db::Table opened = db::Table::open(folder, table);
    for (const db::TableIndex& index : db::ListTableIndexes(opened))
        if (index.name.compare(name, Qt::CaseInsensitive) == 0) return index;
    return std::nullopt;
}

void Execute(const QString& folder, const QString& table, const QString& sql) {
    db::Table opened = db::Table::open(folder, table);
    opened.execute(sql);
}

class ReindexTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(MakeCurrentDataFolder(folder.path(), dialogs, 3), QString());
        ASSERT_TRUE(texts.load(folder.path(), ResourcesFolder(), QStringLiteral("English")));
        dialogs.clear();
    }
    bool reindex() {
        return tabrix::ReindexDatabaseFolder(folder.path(), folder.path(), dialogs, &progress,
                                             texts);
    }
    QString talvo() const { return folder.path() + QStringLiteral("/Talvo"); }
    QString text(TabrixText number) const { return texts.text(number); }

    TestFolder folder;
    ScriptedDialogs dialogs;
    RecordingProgressSink progress;
    tabrix::TabrixTexts texts;
};

TEST_F(ReindexTest, DroppedAndAlteredIndexesComeBackOverTheFieldsTheDescriptionNames) {
    // Indexes over fields that are not the table's first ones: a rebuild
    // from "the first k fields" would get every one of them wrong.
    struct Case {
        QString folder;
        QString table;
        QString index;
        QStringList fields;
    };
    const std::vector<Case> cases = {
        {folder.path(), QStringLiteral("Clienti.DB"), QStringLiteral("IdxNome"), {"Nome"}},
        {folder.path(),
         QStringLiteral("Clienti.DB"),
         QStringLiteral("IdxCodice"),
         {"CodiceCliente"}},
        {talvo(),
         QStringLiteral("Logger.DB"),
         QStringLiteral("IdxLoggerCliente"),
         {"SerialCli", "Data"}},
        {talvo(),
         QStringLiteral("Ispezioni.DB"),
         QStringLiteral("IdxIspezioniData"),
         {"SerialCli", "Data"}},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(IndexOf(c.folder, c.table, c.index)) << c.index.toStdString();
    Execute(folder.path(), QStringLiteral("Clienti.DB"), QStringLiteral("DROP INDEX \"IdxNome\""));
    // Same name, wrong field: made again too.
    Execute(folder.path(), QStringLiteral("Clienti.DB"),
            QStringLiteral("DROP INDEX \"IdxCodice\""));
    Execute(folder.path(), QStringLiteral("Clienti.DB"),
            QStringLiteral("CREATE INDEX \"IdxCodice\" ON \"Clienti\" (\"Telefono\")"));
    Execute(talvo(), QStringLiteral("Logger.DB"),
            QStringLiteral("DROP INDEX \"IdxLoggerCliente\""));
    Execute(talvo(), QStringLiteral("Ispezioni.DB"),
            QStringLiteral("DROP INDEX \"IdxIspezioniData\""));
    ASSERT_FALSE(IndexOf(talvo(), QStringLiteral("Logger.DB"), QStringLiteral("IdxLoggerCliente")));

    ASSERT_TRUE(reindex());

    for (const Case& c : cases) {
        const std::optional<db::TableIndex> index = IndexOf(c.folder, c.table, c.index);
        ASSERT_TRUE(index) << c.index.toStdString();
        EXPECT_EQ(index->fields, c.fields) << c.index.toStdString();
        EXPECT_FALSE(index->unique) << c.index.toStdString();
    }
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown().back().kind, MessageKind::Information);
    const int described = static_cast<int>(db::ReadStructureTableRows(folder.path()).size());
    EXPECT_EQ(dialogs.lastText(), text(TabrixText::ReindexDone).arg(described).arg(4));
    // The rows are all still there.
    EXPECT_EQ(db::Table::open(folder.path(), QStringLiteral("Clienti.DB")).count(), 3);

    dialogs.clear();
    ASSERT_TRUE(reindex());
    EXPECT_EQ(dialogs.lastText(), text(TabrixText::ReindexDone).arg(described).arg(0))
        << "a second run finds nothing missing";
}

TEST_F(ReindexTest, TheProgressWindowShowsEveryDescribedTableAndIsHiddenAtTheEnd) {
    ASSERT_TRUE(reindex());
    const auto& messages = progress.messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front().action, ProgressAction::ShowCaption);
    EXPECT_EQ(messages.front().title, text(TabrixText::Reindex));
    const int described = static_cast<int>(db::ReadStructureTableRows(folder.path()).size());
    EXPECT_EQ(progress.lastMaximum(), described);
    EXPECT_EQ(progress.advancedSinceMaximum(), described);
    EXPECT_TRUE(std::ranges::any_of(messages, [](const auto& m) {
        return m.action == ProgressAction::ShowLabel && m.title == QLatin1String("Logger");
    }));
    EXPECT_EQ(messages.back().action, ProgressAction::Hide);
}

TEST_F(ReindexTest, TheFirstFailureEndsTheRunAndTablesDoneStayDone) {
    Execute(folder.path(), QStringLiteral("Clienti.DB"), QStringLiteral("DROP INDEX \"IdxNome\""));
    Execute(talvo(), QStringLiteral("Logger.DB"),
            QStringLiteral("DROP INDEX \"IdxLoggerCliente\""));
    // A table of the product folder that is no table file any more.
    folder.write(QStringLiteral("Talvo/Zone.DB"), QByteArray("not a table, only text"));

    EXPECT_FALSE(reindex());
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown().back().kind, MessageKind::Warning);
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("Zone")))
        << dialogs.lastText().toStdString();
    EXPECT_TRUE(IndexOf(folder.path(), QStringLiteral("Clienti.DB"), QStringLiteral("IdxNome")))
        << "Clienti comes before the damaged table";
    EXPECT_FALSE(IndexOf(talvo(), QStringLiteral("Logger.DB"), QStringLiteral("IdxLoggerCliente")))
        << "Logger comes after it: the run ended";
    EXPECT_EQ(progress.messages().back().action, ProgressAction::Hide);
}

TEST_F(ReindexTest, AnIndexOverAFieldTheTableLacksIsAFailureNotASuccess) {
    Execute(talvo(), QStringLiteral("Logger.DB"),
            QStringLiteral("DROP INDEX \"IdxLoggerCliente\""));
    Execute(talvo(), QStringLiteral("Logger.DB"),
            QStringLiteral("ALTER TABLE \"Logger\" DROP COLUMN \"Data\""));
    EXPECT_FALSE(reindex());
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().kind, MessageKind::Warning);
    EXPECT_NE(dialogs.lastText(), text(TabrixText::ReindexDone).arg(0).arg(0));
}

}  // namespace
}  // namespace talvo::test
