#include "common/db/Restructure.h"

#include "common/db/DatabaseError.h"
#include "common/db/RestructureStatements.h"
#include "common/db/StructureTables.h"
#include "common/db/Table.h"
#include "common/db/TableFile.h"
#include "common/db/TableOption.h"
#include "common/db/TableProgress.h"
#include "common/db/TableSchema.h"

#include "common/helpers/TextHelpers.h"
#include "common/platform/Dialogs.h"
#include "common/platform/NativePath.h"
#include "common/platform/ProgressSink.h"
#include "common/platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvo::db {
namespace {

const QString kMarkerFile = QStringLiteral("AltFlag.501");
const QString kStatementLog = QStringLiteral("SqlUpdateDb.txt");

QString JoinFolder(const QString& folder, const QString& name) {
    if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('\\') + name;
}

void LogStatement(const QString& targetFolder, const QStringList& lines) {
    QString error;
    if (!WriteTextLines(NativePath(targetFolder, kStatementLog), lines, &error))
        throw DatabaseError(error);
}

void CreateTable(const QString& folder, const QString& name,
                 const std::vector<StructureFieldRow>& rows, bool setLevel5,
                 const RestructureServices& services, const QString& targetFolder) {
    const CreateStatements statements = BuildCreateStatements(name, rows);
    if (services.logCreateStatements) LogStatement(targetFolder, statements.createTable);
    const TableDefinition definition = DefinitionFromRows(name, rows);
    const QString path = TableFilePath(folder, name + QStringLiteral(".DB"));
    // Made complete under a temporary name and then renamed: a crash leaves
    // either no table file or a whole one, never a file without its table.
    // (The temporary name keeps the .DB extension the table options ask for.)
    const QString partial = TableFilePath(folder, name + QStringLiteral(".partial.DB"));
    RemoveTableFile(partial);
    try {
        {
            Table table = Table::createFile(folder, QFileInfo(partial).fileName(), name);
            Transaction create(table);
            CreateTableSchema(table, definition);
            create.commit();
            if (setLevel5)
                ChangeTableOption(&table, TableAccess::Exclusive, QStringLiteral("LEVEL"),
                                  QStringLiteral("5"));
        }
        RemoveTableFile(path);
        if (!QFile::rename(partial, path))
            throw DatabaseError(QStringLiteral("Cannot write %1").arg(path));
    } catch (const DatabaseError&) {
        RemoveTableFile(partial);
        throw;
    }
}

bool ExtendTable(const QString& folder, const QString& name,
                 const std::vector<StructureFieldRow>& rows) {
    Table table = Table::open(folder, name + QStringLiteral(".DB"));
    const AlterStatement alter = BuildAlterStatement(name, rows, table.fieldNames());
    if (alter.added.empty()) return false;
    Transaction extend(table);
    for (const FieldDefinition& field : alter.added) AddFieldToTable(table, field);
    extend.commit();
    return true;
}

}  // namespace

RestructureResult RestructureDatabase(const QString& structureFolder, const QString& targetFolder,
                                      bool createOnly, StatusLabel* statusControl, bool setLevel5,
                                      const RestructureServices& services, bool showPath) {
    RestructureResult result;
    QString target = targetFolder;
    if (target.endsWith(QStringLiteral(":\\"))) target.chop(1);
    try {
        const std::vector<StructureTable> tables = ReadStructureTableRows(structureFolder);
        const Table fieldsTable = Table::open(structureFolder, kStructureFieldsFile);
        TableProgress progress(statusControl, services.progress, showPath,
                               static_cast<int>(tables.size()));
        for (const StructureTable& entry : tables) {
            const QString name = entry.fileName.left(entry.fileName.size() - 3);
            progress.table(entry.path, name);
            const QString folder = DescribedTableFolder(target, entry.path);
            if (!entry.path.isEmpty()) {
                if (!FolderExists(folder) && !QDir().mkpath(NativePath(folder)))
                    throw DatabaseError(
                        QStringLiteral("Cannot create the folder %1").arg(NativePath(folder)));
            }
            const QString file = JoinFolder(folder, name + QStringLiteral(".DB"));
            const std::vector<StructureFieldRow> rows =
                ReadStructureFieldRows(fieldsTable, entry.number);
            // What a crash left of a table being made is made again.
            if (IsUnfinishedTableFile(NativePath(file))) RemoveTableFile(NativePath(file));
            if (!FileExists(file)) {
                CreateTable(folder, name, rows, setLevel5, services, target);
                result.createdTables.append(NativePath(file));
            } else if (!createOnly && ExtendTable(folder, name, rows)) {
                result.extendedTables.append(NativePath(file));
            }
        }
    } catch (const DatabaseError& error) {
        result.completed = false;
        result.failure = error.text();
        services.dialogs.showMessage(error.text(), MessageKind::Warning, MessageButtons::Ok, 0);
    }
    QFile marker(NativePath(target, kMarkerFile));
    if (marker.open(QIODevice::WriteOnly)) marker.close();
    return result;
}

bool FieldExists(const QString& folder, const QString& table, const QString& field) {
    return Table::open(folder, table + QStringLiteral(".DB")).hasField(field);
}

}  // namespace talvo::db
