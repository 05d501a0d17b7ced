#include "common/db/TableFile.h"

#include "common/platform/NativePath.h"

#include <QFile>

namespace talvo::db {

QString TableFileName(const QString& tableName) {
    const QString name = tableName.trimmed();
    if (name.contains(QLatin1Char('.'))) return name;
    return name + QStringLiteral(".DB");
}

QString TableFilePath(const QString& folder, const QString& tableName) {
    return NativePath(folder, TableFileName(tableName));
}

bool TableExists(const QString& folder, const QString& tableName) {
    return FileExists(TableFilePath(folder, tableName));
}

QString TableBaseName(const QString& tableName) {
    const QString name = tableName.trimmed();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

bool IsSqliteFile(const QString& nativePath) {
    static const QByteArray kHeader("SQLite format 3\0", 16);
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return file.read(kHeader.size()) == kHeader;
}

void RemoveTableFile(const QString& nativePath) {
    for (const char* suffix : {"-journal", "-wal", "-shm", ""})
        QFile::remove(nativePath + QLatin1String(suffix));
}

}  // namespace talvo::db
