#include "common/platform/NativePath.h"

#include <QDir>
#include <QFileInfo>

namespace talvo {
namespace {

// The entry of `dir` whose name equals `component` without regard to case,
// or an empty string.
QString FindEntryIgnoringCase(const QString& dir, const QString& component) {
    const QDir folder(dir.isEmpty() ? QStringLiteral(".") : dir);
    const QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(component, Qt::CaseInsensitive) == 0) return entry;
    return {};
}

QString Join(const QString& base, const QString& component) {
    if (base.isEmpty()) return component;
    if (base.endsWith(QLatin1Char('/'))) return base + component;
    return base + QLatin1Char('/') + component;
}

}  // namespace

QString ShownPath(const QString& path) {
    return QDir::toNativeSeparators(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

QString NativePath(const QString& path) {
    QString unified = path;
    unified.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (unified.isEmpty()) return unified;

    const bool absolute = unified.startsWith(QLatin1Char('/'));
    const QStringList parts = unified.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString resolved = absolute ? QStringLiteral("/") : QString();
    bool stillExisting = true;
    for (const QString& part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            resolved = Join(resolved, part);
            continue;
        }
        QString next = Join(resolved, part);
        if (stillExisting && !QFileInfo::exists(next)) {
            const QString match = FindEntryIgnoringCase(resolved, part);
            if (match.isEmpty())
                stillExisting = false;
            else
                next = Join(resolved, match);
        }
        resolved = next;
    }
    if (unified.endsWith(QLatin1Char('/')) && !resolved.endsWith(QLatin1Char('/')))
        resolved += QLatin1Char('/');
    return resolved;
}

QString NativePath(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return NativePath(name);
    return NativePath(folder + QLatin1Char('/') + name);
}

bool PathExists(const QString& path) { return QFileInfo::exists(NativePath(path)); }

bool FileExists(const QString& path) { return QFileInfo(NativePath(path)).isFile(); }

bool FolderExists(const QString& path) { return QFileInfo(NativePath(path)).isDir(); }

QString CurrentFolder() { return QDir::currentPath(); }

}  // namespace talvo
