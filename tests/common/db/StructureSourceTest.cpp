#include "common/db/DatabaseError.h"
#include "common/db/StructureSource.h"
#include "common/db/StructureTables.h"
#include "common/db/Table.h"
#include "common/db/TableOption.h"
#include "common/db/TableSchema.h"

#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

namespace talvo::db {
namespace {

TEST(StructureSource, TablesFieldsKeysAndRanges) {
    const StructureDescription description =
        ParseStructureSource(QStringLiteral("version 4\n"
                                            "# comment\n"
                                            "table Clienti.DB\n"
                                            "  primary SerialCli\n"
                                            "  index IdxNome Nome   # trailing comment\n"
                                            "  field SerialCli AUTOINC\n"
                                            "  field Nome char 35\n"
                                            "table TempDataPrint.db in TEMP\n"
                                            "  field TitoloCol{1..3} CHAR 255\n"));
    EXPECT_EQ(description.version, 4);
    ASSERT_EQ(description.tables.size(), 2u);
    const StructureTable& customers = description.tables[0];
    EXPECT_EQ(customers.number, 1);
    EXPECT_TRUE(customers.path.isEmpty());
    ASSERT_EQ(customers.fields.size(), 2u);
    EXPECT_EQ(customers.fields[0].primary, QStringLiteral("SerialCli"));
    EXPECT_EQ(customers.fields[0].secondary[0], QStringLiteral("Nome"));
    EXPECT_EQ(customers.fields[0].secondaryName[0], QStringLiteral("IdxNome"));
    EXPECT_EQ(customers.fields[1].type, QStringLiteral("CHAR"));
    EXPECT_EQ(customers.fields[1].length, 35);
    const StructureTable& print = description.tables[1];
    EXPECT_EQ(print.path, QStringLiteral("TEMP"));
    ASSERT_EQ(print.fields.size(), 3u);
    EXPECT_EQ(print.fields[2].name, QStringLiteral("TitoloCol3"));
}

TEST(StructureSource, MalformedLinesNameTheirLine) {
    struct Case {
        const char* source;
        const char* expected;
    };
    const Case cases[] = {
        {"field A INTEGER\n", "line 1"},
        {"table T.DB\n  field A WIDGET\n", "line 2"},
        {"table T.DB\n  field A INTEGER\n  primary B\n", "B is not a field"},
        {"table T.DB\n  field A\"; DROP INTEGER\n", "line 2"},
        {"table T.DB\ntable U.DB\n  field A INTEGER\n", "has no fields"},
    };
    for (const Case& c : cases) {
        try {
            (void)ParseStructureSource(QString::fromLatin1(c.source));
            ADD_FAILURE() << c.source;
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.text().contains(QString::fromLatin1(c.expected))) << error.what();
        }
    }
}

TEST(StructureSource, ShippedSourceRoundTripsThroughTheDescriptionTables) {
    talvo::test::TestFolder folder;
    const StructureDescription shipped = ReadStructureSource(
        talvo::test::ResourcesFolder() + QStringLiteral("/structure/structure.txt"));
    WriteStructureTables(shipped, folder.path());
    const StructureDescription read = ReadStructureTables(folder.path());
    EXPECT_EQ(read.version, shipped.version);
    ASSERT_EQ(read.tables.size(), shipped.tables.size());
    for (std::size_t i = 0; i < read.tables.size(); ++i) {
        EXPECT_EQ(read.tables[i].fileName, shipped.tables[i].fileName);
        EXPECT_EQ(read.tables[i].path, shipped.tables[i].path);
        EXPECT_EQ(read.tables[i].fields.size(), shipped.tables[i].fields.size());
    }
    // The print table carries its 50 column pairs.
    const auto print =
        std::find_if(read.tables.begin(), read.tables.end(), [](const StructureTable& t) {
            return t.fileName.compare(QStringLiteral("TempDataPrint.db"), Qt::CaseInsensitive) == 0;
        });
    ASSERT_NE(print, read.tables.end());
    EXPECT_EQ(print->fields.size(), 3u + 100u);
}

TEST(ChangeTableOption, RefusesUnlessOpenExclusiveAndParadoxType) {
    talvo::test::TestFolder folder;
    const TableDefinition definition{
        QStringLiteral("T"), {{QStringLiteral("A"), QStringLiteral("INTEGER"), 0}}, {}, {}};
    {
        Table table = Table::createFile(folder.path(), QStringLiteral("T.DB"));
        CreateTableSchema(table, definition);
    }
    {
        Table other =
            Table::createFile(folder.path(), QStringLiteral("T.DBF"), QStringLiteral("T"));
        CreateTableSchema(other, definition);
    }
    Table table = Table::open(folder.path(), QStringLiteral("T.DB"));
    Table dbase = Table::open(folder.path(), QStringLiteral("T.DBF"));
    struct Case {
        Table* table;
        TableAccess access;
        const char* message;
    };
    const Case cases[] = {
        {nullptr, TableAccess::Exclusive, "Table must be open to complete restructure operation"},
        {&table, TableAccess::Shared,
         "Table must be opened exclusively to complete restructure operation"},
        {&dbase, TableAccess::Exclusive, "Table is not a Paradox table type"},
    };
    for (const Case& c : cases) {
        try {
            ChangeTableOption(c.table, c.access, QStringLiteral("LEVEL"), QStringLiteral("5"));
            ADD_FAILURE() << c.message;
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.text(), QString::fromLatin1(c.message));
        }
    }
    ChangeTableOption(&table, TableAccess::Exclusive, QStringLiteral("LEVEL"), QStringLiteral("5"));
    EXPECT_EQ(table.option(QStringLiteral("LEVEL")).value_or(QString()), QStringLiteral("5"));
}

}  // namespace
}  // namespace talvo::db
