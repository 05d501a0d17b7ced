#include "dbtools/engine/Restructure.h"

#include "dbtools/engine/DatabaseError.h"
#include "dbtools/engine/RestructureStatements.h"
#include "dbtools/engine/StructureTables.h"
#include "dbtools/engine/Table.h"
#include "dbtools/engine/TableFile.h"
#include "dbtools/engine/TableOption.h"
#include "dbtools/engine/TableSchema.h"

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

class ProgressReport {
public:
    ProgressReport(StatusLabel* label, ProgressSink* sink, bool showPath, int rows)
        : label_(label), sink_(label == nullptr ? sink : nullptr), showPath_(showPath) {
        if (sink_ == nullptr) return;
        sink_->setSectionTitle(QString());
        sink_->post(ProgressAction::ShowCaption);
        sink_->post(ProgressAction::ShowLabel);
        sink_->post(ProgressAction::SetMaximum, rows);
    }
    ~ProgressReport() {
        if (sink_ != nullptr) sink_->post(ProgressAction::Hide);
    }
    ProgressReport(const ProgressReport&) = delete;
    ProgressReport& operator=(const ProgressReport&) = delete;

    void table(const QString& path, const QString& name) {
        if (label_ != nullptr) {
            label_->setText(showPath_ ? path + QLatin1Char(' ') + name : name);
            label_->processEvents();
        } else if (sink_ != nullptr) {
            sink_->setSectionTitle(name);
            sink_->post(ProgressAction::ShowLabel);
            sink_->post(ProgressAction::Advance, 1);
            sink_->processEvents();
        }
    }

private:
    StatusLabel* label_;
    ProgressSink* sink_;
    bool showPath_;
};

// A PATH of the description names folders below the target, never outside it.
void CheckSubFolder(const QString& path) {
    const QStringList parts = QString(path)
                                  .replace(QLatin1Char('/'), QLatin1Char('\\'))
                                  .split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        if (!IsPlainName(part))
            throw DatabaseError(QStringLiteral("Invalid table folder \"%1\"").arg(path));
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
        ProgressReport progress(statusControl, services.progress, showPath,
                                static_cast<int>(tables.size()));
        for (const StructureTable& entry : tables) {
            const QString name = entry.fileName.left(entry.fileName.size() - 3);
            progress.table(entry.path, name);
            QString folder = target;
            if (!entry.path.isEmpty()) {
                CheckSubFolder(entry.path);
                folder = target + QLatin1Char('\\') + entry.path;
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
