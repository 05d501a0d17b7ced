#include "common/db/RestructureStatements.h"

#include "tests/common/db/StructureFixtures.h"

#include <gtest/gtest.h>

namespace talvo::db {
namespace {

using test::Field;

TEST(RestructureStatements, CreateTableWithKeyAndIndexes) {
    std::vector<StructureFieldRow> rows{Field("SerialCli", "AUTOINC"), Field("Nome", "CHAR", 35),
                                        Field("Foto", "BYTES", 10)};
    rows[0].primary = QStringLiteral("SerialCli");
    rows[0].secondary[0] = QStringLiteral("Nome");
    rows[0].secondaryName[0] = QStringLiteral("IdxNome");
    const CreateStatements statements = BuildCreateStatements(QStringLiteral("Clienti"), rows);
    EXPECT_EQ(statements.createTable,
              (QStringList{"CREATE TABLE \"Clienti\"", "(", "SerialCli AUTOINC,", "Nome CHAR(35),",
                           "Foto BYTES(11),", "PRIMARY KEY(SerialCli)", ")"}));
    EXPECT_EQ(statements.createIndexes, QStringList{"CREATE INDEX IdxNome ON Clienti (Nome)"});
}

TEST(RestructureStatements, WithoutPrimaryKeyTheLastFieldHasNoComma) {
    const std::vector<StructureFieldRow> rows{Field("SerialCli", "INTEGER"),
                                              Field("Data", "TIMESTAMP")};
    const CreateStatements statements = BuildCreateStatements(QStringLiteral("Logger"), rows);
    EXPECT_EQ(statements.createTable, (QStringList{"CREATE TABLE \"Logger\"", "(",
                                                   "SerialCli INTEGER,", "Data TIMESTAMP", ")"}));
    EXPECT_TRUE(statements.createIndexes.isEmpty());
}

TEST(RestructureStatements, FirstNonEmptyKeyAndIndexRowWins) {
    std::vector<StructureFieldRow> rows{Field("A", "INTEGER"), Field("B", "INTEGER"),
                                        Field("C", "INTEGER")};
    rows[0].primary = QStringLiteral("   ");
    rows[1].primary = QStringLiteral("A,B");
    rows[2].primary = QStringLiteral("C");
    rows[2].secondary[1] = QStringLiteral("C");
    rows[2].secondaryName[1] = QStringLiteral("IdxC");
    rows[1].secondary[1] = QStringLiteral("B");
    rows[1].secondaryName[1] = QStringLiteral("IdxB");
    const CreateStatements statements = BuildCreateStatements(QStringLiteral("T"), rows);
    EXPECT_EQ(statements.createTable.at(statements.createTable.size() - 2),
              QStringLiteral("PRIMARY KEY(A,B)"));
    EXPECT_EQ(statements.createIndexes, QStringList{"CREATE INDEX IdxB ON T (B)"});
    const TableDefinition definition = DefinitionFromRows(QStringLiteral("T"), rows);
    EXPECT_EQ(definition.primaryKey, (QStringList{"A", "B"}));
    ASSERT_EQ(definition.indexes.size(), 1u);
    EXPECT_EQ(definition.indexes[0].name, QStringLiteral("IdxB"));
}

TEST(RestructureStatements, SizeSuffixByType) {
    struct Case {
        const char* type;
        int length;
        const char* suffix;
    };
    const Case cases[] = {{"CHAR", 35, "(35)"}, {"char", 4, "(4)"}, {"BYTES", 10, "(11)"},
                          {"INTEGER", 8, ""},   {"MEMO", 240, ""},  {"AUTOINC", 0, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(SizeSuffix(Field("F", c.type, c.length)), QString::fromLatin1(c.suffix))
            << c.type;
}

TEST(RestructureStatements, AlterAddsOnlyMissingFieldsWithCommasBetween) {
    const std::vector<StructureFieldRow> rows{Field("SerialCli", "INTEGER"),
                                              Field("Nome", "CHAR", 35), Field("Note", "MEMO"),
                                              Field("Foto", "BYTES", 4)};
    const AlterStatement alter =
        BuildAlterStatement(QStringLiteral("Clienti"), rows, {"serialcli", "NOME"});
    EXPECT_EQ(alter.lines,
              (QStringList{"ALTER TABLE \"Clienti.DB \"", "ADD Note MEMO,", "ADD Foto BYTES(5)"}));
    ASSERT_EQ(alter.added.size(), 2u);
    EXPECT_EQ(alter.added[0].name, QStringLiteral("Note"));
}

TEST(RestructureStatements, CompleteTableProducesNoStatement) {
    const std::vector<StructureFieldRow> rows{Field("SerialCli", "INTEGER"),
                                              Field("Nome", "CHAR", 35)};
    const AlterStatement alter =
        BuildAlterStatement(QStringLiteral("Clienti"), rows, {"SerialCli", "Nome", "Extra"});
    EXPECT_TRUE(alter.lines.isEmpty());
    EXPECT_TRUE(alter.added.empty());
}

}  // namespace
}  // namespace talvo::db
