#include "common/db/DatabaseError.h"
#include "common/db/Restructure.h"
#include "common/db/StructureTables.h"
#include "common/db/Table.h"
#include "common/db/TableFile.h"

#include "tests/common/db/StructureFixtures.h"
#include "tests/support/RecordingProgressSink.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include "common/platform/TextFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace talvo::db {
namespace {

using test::DescribedTable;
using test::Field;

class RecordingLabel final : public StatusLabel {
public:
    void setText(const QString& text) override { texts.append(text); }
    QStringList texts;
};

// Customers in the folder itself, zones in a product sub-folder.
StructureDescription SmallDescription() {
    std::vector<StructureFieldRow> customers{Field("SerialCli", "AUTOINC"),
                                             Field("Nome", "CHAR", 35), Field("Note", "MEMO")};
    customers[0].primary = QStringLiteral("SerialCli");
    customers[0].secondary[0] = QStringLiteral("Nome");
    customers[0].secondaryName[0] = QStringLiteral("IdxNome");
    std::vector<StructureFieldRow> zones{Field("SerialCli", "INTEGER"),
                                         Field("Progress", "SMALLINT"),
                                         Field("Descrizione", "CHAR", 40)};
    zones[1].primary = QStringLiteral("SerialCli,Progress");
    return {1,
            {DescribedTable(1, "Clienti.DB", "", customers),
             DescribedTable(2, "Zone.DB", "Talvo\\Sub", zones)}};
}

class RestructureDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        structure = folder.file(QStringLiteral("structure"));
        target = folder.file(QStringLiteral("target"));
        QDir().mkpath(target);
        WriteStructureTables(SmallDescription(), structure);
    }
    RestructureResult run(bool createOnly, StatusLabel* label = nullptr, bool showPath = true) {
        return RestructureDatabase(structure, target, createOnly, label, false,
                                   {dialogs, &progress, true}, showPath);
    }

    talvo::test::TestFolder folder;
    talvo::test::ScriptedDialogs dialogs;
    talvo::test::RecordingProgressSink progress;
    QString structure;
    QString target;
};

TEST_F(RestructureDatabaseTest, CreatesMissingTablesWithFoldersKeysAndIndexes) {
    const RestructureResult result = run(false);
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(result.createdTables.size(), 2);
    EXPECT_TRUE(dialogs.shown().empty());
    ASSERT_TRUE(TableExists(target + "/Talvo/Sub", "Zone"));

    Table zones = Table::open(target + "/Talvo/Sub", "Zone");
    zones.insert({{"SerialCli", 1}, {"Progress", 0}});
    EXPECT_THROW(zones.insert({{"SerialCli", 1}, {"Progress", 0}}), DatabaseError)
        << "the described primary key is enforced";
    Table customers = Table::open(target, "CLIENTI.DB");
    EXPECT_EQ(customers.insert({{"Nome", "Rossi"}}), 1);

    // Progress window: one step per described table, then hidden.
    EXPECT_EQ(progress.lastMaximum(), 2);
    EXPECT_EQ(progress.advancedSinceMaximum(), 2);
    EXPECT_EQ(progress.messages().back().action, ProgressAction::Hide);
}

TEST_F(RestructureDatabaseTest, MarkerAndStatementLogGoIntoTheTargetFolder) {
    run(false);
    EXPECT_TRUE(QFile::exists(target + "/AltFlag.501"));
    const auto log = ReadTextLines(target + "/SqlUpdateDb.txt");
    ASSERT_TRUE(log.has_value());
    EXPECT_EQ(log->front(), QStringLiteral("CREATE TABLE \"Zone\""))
        << "last CREATE replaces the file";
}

TEST_F(RestructureDatabaseTest, ExtendsATableThatLacksFieldsAndKeepsItsRows) {
    run(false);
    {
        Table customers = Table::open(target, "Clienti");
        customers.insert({{"Nome", "Rossi"}});
    }
    // A new release describes two more fields.
    StructureDescription newer = SmallDescription();
    newer.tables[0].fields.push_back(Field("Telefono", "CHAR", 35));
    newer.tables[0].fields.push_back(Field("TipoCentrale", "SMALLINT"));
    WriteStructureTables(newer, structure);

    const RestructureResult result = run(false);
    EXPECT_EQ(result.extendedTables.size(), 1);
    Table customers = Table::open(target, "Clienti");
    EXPECT_TRUE(customers.hasField("Telefono"));
    EXPECT_TRUE(customers.hasField("TipoCentrale"));
    const auto row = customers.seek("SerialCli", 1);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->toString("Nome"), QStringLiteral("Rossi"));

    // Up to date now: a further run touches nothing.
    EXPECT_TRUE(run(false).extendedTables.isEmpty());
}

TEST_F(RestructureDatabaseTest, CreateOnlyLeavesExistingTablesAsTheyAre) {
    run(false);
    StructureDescription newer = SmallDescription();
    newer.tables[0].fields.push_back(Field("Telefono", "CHAR", 35));
    WriteStructureTables(newer, structure);
    const RestructureResult result = run(true);
    EXPECT_TRUE(result.extendedTables.isEmpty());
    EXPECT_FALSE(FieldExists(target, "Clienti", "Telefono"));
}

TEST_F(RestructureDatabaseTest, StatusLabelShowsPathAndNameOrOnlyTheName) {
    RecordingLabel label;
    run(false, &label, true);
    EXPECT_EQ(label.texts, (QStringList{" Clienti", "Talvo\\Sub Zone"}));
    RecordingLabel shortLabel;
    run(false, &shortLabel, false);
    EXPECT_EQ(shortLabel.texts, (QStringList{"Clienti", "Zone"}));
    EXPECT_TRUE(progress.messages().empty()) << "no progress window with a label";
}

TEST_F(RestructureDatabaseTest, DriveRootTargetLosesItsBackslash) {
    talvo::test::CurrentDirScope cwd(folder.path());
    const RestructureResult result =
        RestructureDatabase(structure, "Q:\\", false, nullptr, false, {dialogs, nullptr, false});
    EXPECT_TRUE(result.completed) << result.failure.toStdString();
    EXPECT_TRUE(QFile::exists(folder.file("Q:/Talvo/Sub/Zone.DB")));
    EXPECT_TRUE(QFile::exists(folder.file("Q:/Clienti.DB")));
}

TEST_F(RestructureDatabaseTest, FailureIsShownEndsTheLoopAndIsReported) {
    // A table file that is not a table: extending it fails.
    QFile bad(target + "/Clienti.DB");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a database");
    bad.close();
    const RestructureResult result = run(false);
    EXPECT_FALSE(result.completed);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, MessageKind::Warning);
    EXPECT_TRUE(dialogs.lastText().contains("Clienti.DB"));
    EXPECT_FALSE(TableExists(target + "/Talvo/Sub", "Zone")) << "the loop ended";
    EXPECT_TRUE(QFile::exists(target + "/AltFlag.501")) << "end steps still run";
}

// What a killed run could leave: an empty file with its journal, an SQLite
// file without its table, a half-made temporary file. All are made again.
TEST_F(RestructureDatabaseTest, TableFilesLeftUnfinishedByACrashAreMadeAgain) {
    QDir().mkpath(target + "/Talvo/Sub");
    for (const char* name : {"/Clienti.DB", "/Clienti.DB-journal", "/Talvo/Sub/Zone.partial.DB"}) {
        QFile file(target + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (QByteArray(name).contains("journal")) file.write(QByteArray(512, '\x5a'));
    }
    {
        Table empty = Table::createFile(target + "/Talvo/Sub", "Zone.DB");
        empty.setOption("LEVEL", "4");  // an SQLite file that holds only the options
    }
    ASSERT_TRUE(IsUnfinishedTableFile(target + "/Clienti.DB"));
    ASSERT_TRUE(IsUnfinishedTableFile(target + "/Talvo/Sub/Zone.DB"));

    const RestructureResult result = run(false);
    ASSERT_TRUE(result.completed) << result.failure.toStdString();
    EXPECT_TRUE(Table::open(target, "Clienti").hasField("Nome"));
    EXPECT_TRUE(Table::open(target + "/Talvo/Sub", "Zone").hasField("Progress"));
    EXPECT_FALSE(QFile::exists(target + "/Clienti.DB-journal"));
    EXPECT_FALSE(QFile::exists(target + "/Talvo/Sub/Zone.partial.DB"));
    EXPECT_FALSE(IsUnfinishedTableFile(target + "/Clienti.DB"));
}

TEST_F(RestructureDatabaseTest, MissingDescriptionIsShownAndNothingIsCreated) {
    const RestructureResult result = RestructureDatabase(folder.file("nowhere"), target, false,
                                                         nullptr, false, {dialogs, nullptr, false});
    EXPECT_FALSE(result.completed);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.lastText().contains("DBSTRUCT1.DB"));
    EXPECT_FALSE(TableExists(target, "Clienti"));
    EXPECT_TRUE(QFile::exists(target + "/AltFlag.501"));
}

TEST_F(RestructureDatabaseTest, DescriptionCannotReachOutsideTheTarget) {
    StructureDescription hostile = SmallDescription();
    hostile.tables[1].path = QStringLiteral("..\\outside");
    WriteStructureTables(hostile, structure);
    const RestructureResult result = run(false);
    EXPECT_FALSE(result.completed);
    EXPECT_FALSE(QFile::exists(folder.file("outside/Zone.DB")));
    EXPECT_TRUE(dialogs.lastText().contains("outside"));
}

TEST_F(RestructureDatabaseTest, LevelFiveIsSetOnNewTablesWhenAsked) {
    RestructureDatabase(structure, target, false, nullptr, true, {dialogs, nullptr, false});
    const Table customers = Table::open(target, "Clienti");
    EXPECT_EQ(customers.option("LEVEL").value_or(QString()), QStringLiteral("5"));
}

}  // namespace
}  // namespace talvo::db
