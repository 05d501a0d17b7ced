#include "dbtools/migrator/ParadoxOriginals.h"

#include "common/platform/NativePath.h"
#include "common/platform/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace talvo::migrator {
namespace {

// A Paradox data table starts with its record and header sizes, then the
// file type (0 keyed, 2 unkeyed) and the block size in KiB (1..32); the file
// version (3..12) is at 0x39. Anything else, a SQLite file or what a killed
// run left included, is not ours to move.
bool IsParadoxTableFile(const QFileInfo& file) {
    if (file.suffix().compare(QLatin1String("db"), Qt::CaseInsensitive) != 0) return false;
    QFile table(file.absoluteFilePath());
    if (!table.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = table.read(0x3A);
    if (head.size() < 0x3A || head.startsWith("SQLite format 3")) return false;
    const auto byte = [&](int at) { return static_cast<std::uint8_t>(head[at]); };
    return (byte(4) == 0 || byte(4) == 2) && byte(5) >= 1 && byte(5) <= 32 && byte(0x39) >= 3 &&
           byte(0x39) <= 12;
}

// The files that belong to a table: its data, memo, primary and secondary
// indexes, validity checks and the family files of the table designer.
bool IsFamilyExtension(const QString& suffix) {
    static const QRegularExpression kFamily(
        QStringLiteral(
            "^(DB|MB|PX|VAL|TV|FAM|SET|X[0-9A-F]{2}|Y[0-9A-F]{2}|XG[0-9A-F]|YG[0-9A-F])$"),
        QRegularExpression::CaseInsensitiveOption);
    return kFamily.match(suffix).hasMatch();
}

QStringList FamilyOf(const QFileInfo& table) {
    QStringList members;
    const QDir folder = table.absoluteDir();
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden))
        if (file.completeBaseName().compare(table.completeBaseName(), Qt::CaseInsensitive) == 0 &&
            IsFamilyExtension(file.suffix()))
            members.append(file.absoluteFilePath());
    return members;
}

// Only ever removes empty folders (rmdir refuses the others), deepest first.
void RemoveEmptyFolders(const QString& folder) {
    QStringList folders{folder};
    QDirIterator below(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (below.hasNext()) folders.append(below.next());
    std::sort(folders.begin(), folders.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& path : folders) QDir().rmdir(path);
}

}  // namespace

QString FreeOriginalsFolder(const QString& dataFolder, const QDate& date) {
    const QString base = NativePath(dataFolder) + QLatin1Char('/') + kOriginalsPrefix +
                         date.toString(QStringLiteral("yyyy-MM-dd"));
    QString candidate = base;
    for (int suffix = 2; QFileInfo::exists(candidate); ++suffix)
        candidate = base + QLatin1Char('-') + QString::number(suffix);
    return candidate;
}

QStringList FindParadoxTables(const QString& dataFolder) {
    const QString root = NativePath(dataFolder);
    QStringList tables;
    QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir rootDir(root);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        const QString relative = rootDir.relativeFilePath(file.absoluteFilePath());
        if (relative.startsWith(kOriginalsPrefix, Qt::CaseInsensitive)) continue;
        if (IsParadoxTableFile(file)) tables.append(relative);
    }
    tables.sort(Qt::CaseInsensitive);
    return tables;
}

MovedOriginals MoveParadoxTablesAside(const QString& dataFolder, const QString& folder) {
    const QString root = NativePath(dataFolder);
    const QDir rootDir(root);
    MovedOriginals result;
    result.folder = folder;
    std::vector<std::pair<QString, QString>> moved;  // from, to
    for (const QString& table : FindParadoxTables(root)) {
        for (const QString& from : FamilyOf(QFileInfo(rootDir.absoluteFilePath(table)))) {
            const QString to = result.folder + QLatin1Char('/') + rootDir.relativeFilePath(from);
            if (!QDir().mkpath(QFileInfo(to).absolutePath()) || !QFile::rename(from, to)) {
                result.error = QDir::toNativeSeparators(from);
                break;
            }
            moved.emplace_back(from, to);
        }
        if (!result.error.isEmpty()) break;
        result.tables.append(table);
    }
    if (result.error.isEmpty()) return result;
    for (auto it = moved.rbegin(); it != moved.rend(); ++it)
        if (!QFile::rename(it->second, it->first))
            result.error += QStringLiteral(", ") + QDir::toNativeSeparators(it->second);
    RemoveEmptyFolders(result.folder);  // what could not be put back stays there
    result.tables.clear();
    return result;
}

QStringList MoveStrayFamilyFiles(const QString& dataFolder, const QString& folder,
                                 const QStringList& tables) {
    const QDir rootDir(NativePath(dataFolder));
    QStringList failed;
    for (const QString& table : tables) {
        const QFileInfo original(folder + QLatin1Char('/') + table);
        const QFileInfo left(rootDir.absoluteFilePath(table));
        if (!left.absoluteDir().exists()) continue;
        for (const QFileInfo& file : left.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden)) {
            // The .DB in the data folder is the new SQLite table by now.
            if (file.completeBaseName().compare(left.completeBaseName(), Qt::CaseInsensitive) !=
                    0 ||
                !IsFamilyExtension(file.suffix()) ||
                file.suffix().compare(QLatin1String("db"), Qt::CaseInsensitive) == 0)
                continue;
            const bool present = std::ranges::any_of(
                original.absoluteDir().entryList(QDir::Files | QDir::Hidden),
                [&](const QString& name) {
                    return name.compare(file.fileName(), Qt::CaseInsensitive) == 0;
                });
            if (present) continue;
            if (!QFile::rename(file.absoluteFilePath(),
                               original.absoluteDir().filePath(file.fileName())))
                failed.append(QDir::toNativeSeparators(file.absoluteFilePath()));
        }
    }
    return failed;
}

bool WritePendingImport(const QString& dataFolder, const PendingImport& pending, QString* error) {
    QStringList lines{QDir(NativePath(dataFolder)).relativeFilePath(pending.folder)};
    lines += pending.tables;
    return WriteTextLines(NativePath(dataFolder, kImportPendingMarker), lines, error);
}

std::optional<PendingImport> ReadPendingImport(const QString& dataFolder) {
    const QString marker = NativePath(dataFolder, kImportPendingMarker);
    if (!FileExists(marker)) return std::nullopt;
    PendingImport pending;
    const std::optional<QStringList> lines = ReadTextLines(marker);
    if (!lines || lines->isEmpty() || lines->front().trimmed().isEmpty()) return pending;
    pending.folder = QDir(NativePath(dataFolder)).absoluteFilePath(lines->front().trimmed());
    for (qsizetype i = 1; i < lines->size(); ++i)
        if (!lines->at(i).trimmed().isEmpty()) pending.tables.append(lines->at(i).trimmed());
    return pending;
}

bool ClearPendingImport(const QString& dataFolder) {
    const QString marker = NativePath(dataFolder, kImportPendingMarker);
    QFile::remove(marker);
    return !FileExists(marker);
}

}  // namespace talvo::migrator
