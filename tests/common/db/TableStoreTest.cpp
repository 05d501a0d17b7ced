#include "common/db/DatabaseError.h"
#include "common/db/Reindex.h"
#include "common/db/Table.h"
#include "common/db/TableFile.h"
#include "common/db/TableSchema.h"

#include "tests/support/TestFolders.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace talvo::db {
namespace {

TableDefinition CustomersDefinition() {
    return {QStringLiteral("Clienti"),
            {{QStringLiteral("SerialCli"), QStringLiteral("AUTOINC"), 0},
             {QStringLiteral("Nome"), QStringLiteral("CHAR"), 35},
             {QStringLiteral("CodiceCliente"), QStringLiteral("CHAR"), 4}},
            {QStringLiteral("SerialCli")},
            {{QStringLiteral("IdxNome"), {QStringLiteral("Nome")}}}};
}

void CreateCustomers(const QString& folder) {
    Table table = Table::createFile(folder, QStringLiteral("Clienti.DB"));
    CreateTableSchema(table, CustomersDefinition());
}

TEST(TableStore, MissingTableIsAnErrorAndNoFileAppears) {
    test::TestFolder folder;
    EXPECT_THROW((void)Table::open(folder.path(), QStringLiteral("Clienti")), DatabaseError);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Clienti.DB"))));
}

TEST(TableStore, FileThatIsNotSqliteNamesTheFile) {
    test::TestFolder folder;
    folder.write(QStringLiteral("Zone.DB"), QByteArray("Paradox table bytes, not SQLite"));
    try {
        (void)Table::open(folder.path(), QStringLiteral("Zone"));
        FAIL() << "expected an error";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.text().contains(folder.file(QStringLiteral("Zone.DB")))) << error.what();
    }
}

TEST(TableStore, FoundWithoutRegardToCase) {
    test::TestFolder folder;
    CreateCustomers(folder.path());
    EXPECT_TRUE(TableExists(folder.path(), QStringLiteral("CLIENTI.db")));
    const Table table = Table::open(folder.path(), QStringLiteral("clienti"));
    EXPECT_EQ(table.name(), QStringLiteral("Clienti"));
    EXPECT_TRUE(table.hasField(QStringLiteral("NOME")));
    EXPECT_FALSE(table.hasField(QStringLiteral("Note")));
}

TEST(TableStore, InsertAssignsAutoincrementAndSeekWalkUpdateDelete) {
    test::TestFolder folder;
    CreateCustomers(folder.path());
    Table table = Table::open(folder.path(), QStringLiteral("Clienti.DB"));
    const qint64 first = table.insert({{QStringLiteral("Nome"), QStringLiteral("Rossi")},
                                       {QStringLiteral("CodiceCliente"), QStringLiteral("0001")}});
    const qint64 second = table.insert({{QStringLiteral("Nome"), QStringLiteral("Bianchi")},
                                        {QStringLiteral("CodiceCliente"), QStringLiteral("0000")}});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);

    const auto found = table.seek(QStringLiteral("CodiceCliente"), QStringLiteral("0001"));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->toString(QStringLiteral("Nome")), QStringLiteral("Rossi"));

    QStringList names;
    table.walk({QStringLiteral("Nome")}, [&](const Record& row) {
        names.append(row.toString(QStringLiteral("Nome")));
        return true;
    });
    EXPECT_EQ(names, (QStringList{QStringLiteral("Bianchi"), QStringLiteral("Rossi")}));

    EXPECT_EQ(table.update(QStringLiteral("SerialCli"), 2,
                           {{QStringLiteral("Nome"), QStringLiteral("Verdi")}}),
              1);
    EXPECT_EQ(table.seek(QStringLiteral("SerialCli"), 2)->toString(QStringLiteral("Nome")),
              QStringLiteral("Verdi"));
    EXPECT_EQ(table.removeWhere(QStringLiteral("SerialCli"), 1), 1);
    EXPECT_EQ(table.count(), 1);
    // A deleted key is never handed out again.
    EXPECT_EQ(table.insert({{QStringLiteral("Nome"), QStringLiteral("Neri")}}), 3);
}

TEST(TableStore, ValuesAreBoundNeverPasted) {
    test::TestFolder folder;
    CreateCustomers(folder.path());
    Table table = Table::open(folder.path(), QStringLiteral("Clienti"));
    const QString hostile = QStringLiteral("x'); DROP TABLE Clienti; --\"");
    table.insert({{QStringLiteral("Nome"), hostile}});
    EXPECT_EQ(table.seek(QStringLiteral("Nome"), hostile)->toString(QStringLiteral("Nome")),
              hostile);
    EXPECT_EQ(table.count(), 1);
}

TEST(TableStore, NamesThatAreNotIdentifiersAreRefused) {
    test::TestFolder folder;
    CreateCustomers(folder.path());
    Table table = Table::open(folder.path(), QStringLiteral("Clienti"));
    EXPECT_THROW((void)table.seek(QStringLiteral("Nome\" OR 1=1 --"), 1), DatabaseError);
    EXPECT_THROW(table.insert({{QStringLiteral("Nome, SerialCli"), 1}}), DatabaseError);
}

TEST(TableStore, UncommittedTransactionLeavesNoRow) {
    test::TestFolder folder;
    CreateCustomers(folder.path());
    {
        Table table = Table::open(folder.path(), QStringLiteral("Clienti"));
        Transaction write(table);
        table.insert({{QStringLiteral("Nome"), QStringLiteral("Rossi")}});
    }
    EXPECT_EQ(Table::open(folder.path(), QStringLiteral("Clienti")).count(), 0);
}

TEST(TableStore, OptionsAndIndexes) {
    test::TestFolder folder;
    CreateCustomers(folder.path());
    Table table = Table::open(folder.path(), QStringLiteral("Clienti"));
    EXPECT_FALSE(table.option(QStringLiteral("LEVEL")).has_value());
    table.setOption(QStringLiteral("level"), QStringLiteral("5"));
    EXPECT_EQ(table.option(QStringLiteral("LEVEL")).value_or(QString()), QStringLiteral("5"));
    table.createIndex(QStringLiteral("IdxCodice"), {QStringLiteral("CodiceCliente")}, false);
    table.rebuildIndexes();
    // The option table is not a field list and does not hide the table.
    EXPECT_EQ(Table::open(folder.path(), QStringLiteral("Clienti")).fieldNames().size(), 3);
}

TEST(TableStore, AnIndexOverAFieldTheTableLacksIsRefusedNotMadeOverAConstant) {
    test::TestFolder folder;
    CreateCustomers(folder.path());
    Table table = Table::open(folder.path(), QStringLiteral("Clienti"));
    EXPECT_THROW(table.createIndex(QStringLiteral("IdxTown"),
                                   {QStringLiteral("Nome"), QStringLiteral("Comune")}, false),
                 DatabaseError);
    const std::vector<TableIndex> indexes = ListTableIndexes(table);
    EXPECT_TRUE(std::ranges::none_of(
        indexes, [](const TableIndex& index) { return index.name == QLatin1String("IdxTown"); }));
    // Field names are matched without regard to case, as the engine does.
    table.createIndex(QStringLiteral("IdxCode"), {QStringLiteral("codicecliente")}, true);
    const std::vector<TableIndex> after = ListTableIndexes(table);
    const auto code = std::ranges::find_if(
        after, [](const TableIndex& index) { return index.name == QLatin1String("IdxCode"); });
    ASSERT_NE(code, after.end());
    EXPECT_TRUE(code->unique);
    EXPECT_EQ(code->fields, QStringList{QStringLiteral("CodiceCliente")});
}

}  // namespace
}  // namespace talvo::db
