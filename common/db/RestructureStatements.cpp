#include "common/db/RestructureStatements.h"

#include "common/db/SqlIdentifier.h"

namespace talvo::db {
namespace {

bool TypeIs(const StructureFieldRow& row, const char* type) {
    return row.type.trimmed().compare(QLatin1String(type), Qt::CaseInsensitive) == 0;
}

QString FieldLine(const StructureFieldRow& row) {
    return row.name + QLatin1Char(' ') + row.type + SizeSuffix(row);
}

QString FirstNonEmpty(const std::vector<StructureFieldRow>& rows,
                      QString StructureFieldRow::*column) {
    for (const StructureFieldRow& row : rows) {
        const QString value = (row.*column).trimmed();
        if (!value.isEmpty()) return value;
    }
    return {};
}

struct SecondaryIndex {
    QString name;
    QString list;
};

// The first row with a non-empty SecN gives that index's list and name.
std::vector<SecondaryIndex> SecondaryIndexes(const std::vector<StructureFieldRow>& rows) {
    std::vector<SecondaryIndex> indexes;
    for (std::size_t slot = 0; slot < 3; ++slot)
        for (const StructureFieldRow& row : rows) {
            const QString list = row.secondary.at(slot).trimmed();
            if (list.isEmpty()) continue;
            indexes.push_back({row.secondaryName.at(slot).trimmed(), list});
            break;
        }
    return indexes;
}

}  // namespace

QString SizeSuffix(const StructureFieldRow& row) {
    if (TypeIs(row, "CHAR")) return QStringLiteral("(%1)").arg(row.length);
    if (TypeIs(row, "BYTES")) return QStringLiteral("(%1)").arg(row.length + 1);
    return {};
}

TableDefinition DefinitionFromRows(const QString& tableName,
                                   const std::vector<StructureFieldRow>& rows) {
    TableDefinition definition;
    definition.name = tableName;
    for (const StructureFieldRow& row : rows)
        definition.fields.push_back({row.name.trimmed(), row.type.trimmed(), row.length});
    definition.primaryKey = SplitFieldList(FirstNonEmpty(rows, &StructureFieldRow::primary));
    int slot = 0;
    for (const SecondaryIndex& index : SecondaryIndexes(rows)) {
        ++slot;
        const QString name =
            index.name.isEmpty() ? QStringLiteral("%1_sec%2").arg(tableName).arg(slot) : index.name;
        definition.indexes.push_back({name, SplitFieldList(index.list)});
    }
    return definition;
}

CreateStatements BuildCreateStatements(const QString& tableName,
                                       const std::vector<StructureFieldRow>& rows) {
    CreateStatements statements;
    const QString primary = FirstNonEmpty(rows, &StructureFieldRow::primary);
    QStringList& lines = statements.createTable;
    lines.append(QStringLiteral("CREATE TABLE \"") + tableName + QLatin1Char('"'));
    lines.append(QStringLiteral("("));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool last = i + 1 == rows.size();
        lines.append(FieldLine(rows[i]) +
                     (last && primary.isEmpty() ? QString() : QStringLiteral(",")));
    }
    if (!primary.isEmpty())
        lines.append(QStringLiteral("PRIMARY KEY(") + primary + QLatin1Char(')'));
    lines.append(QStringLiteral(")"));
    for (const SecondaryIndex& index : SecondaryIndexes(rows))
        statements.createIndexes.append(QStringLiteral("CREATE INDEX ") + index.name +
                                        QStringLiteral(" ON ") + tableName + QStringLiteral(" (") +
                                        index.list + QLatin1Char(')'));
    return statements;
}

AlterStatement BuildAlterStatement(const QString& tableName,
                                   const std::vector<StructureFieldRow>& rows,
                                   const QStringList& existingFields) {
    AlterStatement statement;
    QStringList lines{QStringLiteral("ALTER TABLE \"") + tableName + QStringLiteral(".DB \"")};
    for (const StructureFieldRow& row : rows) {
        if (existingFields.contains(row.name.trimmed(), Qt::CaseInsensitive)) continue;
        if (lines.size() > 1) lines.last() += QLatin1Char(',');
        lines.append(QStringLiteral("ADD ") + FieldLine(row));
        statement.added.push_back({row.name.trimmed(), row.type.trimmed(), row.length});
    }
    if (!statement.added.empty()) statement.lines = lines;
    return statement;
}

}  // namespace talvo::db
