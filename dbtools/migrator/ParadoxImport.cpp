#include "dbtools/migrator/ParadoxImport.h"

#include "common/db/DatabaseError.h"
#include "common/db/Restructure.h"
#include "common/db/SqlIdentifier.h"
#include "common/db/Table.h"
#include "common/db/TableSchema.h"
#include "common/paradox/ParadoxTable.h"

#include "common/helpers/TextHelpers.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace talvo::migrator {
namespace {

enum class Storage { Text, Integer, Real, Blob };

Storage StorageOf(const QString& localType) {
    const QString column = db::SqliteColumnType(localType).value_or(QStringLiteral("TEXT"));
    if (column == QLatin1String("INTEGER")) return Storage::Integer;
    if (column == QLatin1String("REAL")) return Storage::Real;
    if (column == QLatin1String("BLOB")) return Storage::Blob;
    return Storage::Text;
}

// The value as the store keeps it for a column of `storage`; blanks stay null.
QVariant StoreValue(const QVariant& value, Storage storage) {
    if (value.isNull()) return {};
    switch (storage) {
        case Storage::Integer:
            if (value.typeId() == QMetaType::Double) return qRound64(value.toDouble());
            return value.toLongLong();
        case Storage::Real:
            return value.toDouble();
        case Storage::Blob:
            return value.typeId() == QMetaType::QByteArray ? value : value.toString().toUtf8();
        case Storage::Text:
            // Paradox keeps wall-clock time; the store keeps local times.
            if (value.typeId() == QMetaType::QDateTime) {
                const QDateTime time = value.toDateTime();
                return QDateTime(time.date(), time.time());
            }
            if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QTime)
                return value;
            return value.toString();
    }
    return value;
}

struct Column {
    int source = 0;  // position in the Paradox record
    Storage storage = Storage::Text;
};

QString DescribedName(const db::StructureTable& table) {
    return table.path.isEmpty() ? table.fileName : table.path + QLatin1Char('\\') + table.fileName;
}

QString RelativePath(const db::StructureTable& table) {
    return table.path.isEmpty() ? table.fileName : table.path + QLatin1Char('/') + table.fileName;
}

bool IsDescriptionTable(const QString& relative) {
    return relative.compare(db::kStructureTablesFile, Qt::CaseInsensitive) == 0 ||
           relative.compare(db::kStructureFieldsFile, Qt::CaseInsensitive) == 0;
}

void ImportTable(const paradox::ParadoxTable& source, const db::StructureTable& described,
                 const QString& dataFolder, bool replaceEarlierRows, TableImport& result) {
    result.headerCount = source.headerRecordCount();
    if (source.encrypted()) {
        result.problem = ImportProblem::Encrypted;
        return;
    }
    std::vector<Column> columns;
    QStringList names;
    for (int i = 0; i < static_cast<int>(source.fields().size()); ++i) {
        const QString& name = source.fields()[static_cast<std::size_t>(i)].name;
        const auto match = std::find_if(described.fields.begin(), described.fields.end(),
                                        [&](const db::StructureFieldRow& f) {
                                            return f.name.compare(name, Qt::CaseInsensitive) == 0;
                                        });
        if (match == described.fields.end()) {
            result.droppedFields.append(name);
            continue;
        }
        columns.push_back({i, StorageOf(match->type)});
        names.append(db::QuoteIdentifier(match->name));
    }
    for (const db::StructureFieldRow& field : described.fields)
        if (source.fieldIndex(field.name) < 0) result.defaultedFields.append(field.name);

    db::Table target = db::Table::open(
        described.path.isEmpty() ? dataFolder : JoinPath(dataFolder, described.path),
        described.fileName);
    db::Transaction transaction(target);
    if (replaceEarlierRows)
        target.execute(QStringLiteral("DELETE FROM %1").arg(target.quotedName()), {});
    if (target.count() > 0) {
        result.problem = ImportProblem::TargetNotEmpty;
        return;
    }
    QSqlQuery insert(target.connection());
    const QString marks = QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','));
    const QString sql =
        names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(target.quotedName())
                        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(target.quotedName(), names.join(QLatin1Char(',')), marks);
    if (!insert.prepare(sql)) throw db::DatabaseError(insert.lastError().text());

    QString writeError;
    const std::optional<paradox::ParadoxError> readError =
        source.forEachRow([&](const std::vector<QVariant>& row) {
            ++result.rowsRead;
            if (!writeError.isEmpty()) return;
            for (std::size_t c = 0; c < columns.size(); ++c)
                insert.bindValue(static_cast<int>(c),
                                 StoreValue(row[static_cast<std::size_t>(columns[c].source)],
                                            columns[c].storage));
            if (insert.exec())
                ++result.rowsWritten;
            else
                writeError = insert.lastError().text();
        });
    insert.finish();
    if (readError) {
        result.problem = ImportProblem::Unreadable;
        result.detail = readError->message();
    } else if (!writeError.isEmpty()) {
        result.problem = ImportProblem::WriteFailed;
        result.detail = writeError;
    } else if (target.count() != result.rowsRead || result.rowsWritten != result.rowsRead) {
        result.problem = ImportProblem::CountMismatch;
    }
    if (result.problem != ImportProblem::None) {
        result.rowsWritten = 0;  // rolled back with the transaction
        return;
    }
    transaction.commit();
    if (result.headerCount != result.rowsRead) result.problem = ImportProblem::HeaderCountDiffers;
}

}  // namespace

bool ImportReport::complete() const {
    return std::all_of(tables.begin(), tables.end(), [](const TableImport& table) {
        return table.problem == ImportProblem::None;
    });
}

ImportReport ImportParadoxTables(const QString& originalsFolder, const QStringList& originalTables,
                                 const QString& dataFolder,
                                 const db::StructureDescription& description,
                                 db::StatusLabel* label, const ImportOptions& options) {
    ImportReport report;
    report.originalsFolder = originalsFolder;
    QStringList unmatched = originalTables;
    for (const db::StructureTable& described : description.tables) {
        const QString relative = RelativePath(described);
        const auto found = std::find_if(unmatched.begin(), unmatched.end(), [&](const QString& t) {
            return t.compare(relative, Qt::CaseInsensitive) == 0;
        });
        if (found == unmatched.end()) continue;
        const QString sourcePath = originalsFolder + QLatin1Char('/') + *found;
        unmatched.erase(found);

        TableImport result;
        result.table = DescribedName(described);
        if (label) {
            label->setText(result.table);
            label->processEvents();
        }
        const paradox::Result<paradox::ParadoxTable> source =
            paradox::ParadoxTable::open(sourcePath);
        if (!source) {
            result.problem = ImportProblem::Unreadable;
            result.detail = source.error().message();
        } else {
            try {
                ImportTable(source.value(), described, dataFolder, options.replaceEarlierRows,
                            result);
            } catch (const db::DatabaseError& error) {
                result.problem = ImportProblem::WriteFailed;
                result.detail = error.text();
                result.rowsWritten = 0;
            }
        }
        report.tables.push_back(std::move(result));
        if (options.afterTable) options.afterTable(static_cast<int>(report.tables.size()));
    }
    for (const QString& table : unmatched)
        if (!IsDescriptionTable(table)) report.unknownTables.append(table);
    return report;
}

}  // namespace talvo::migrator
