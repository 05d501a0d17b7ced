#include "common/harbo32/LanguageFolders.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace harbo32 {

QString LanguageRoot(const QString& programFolder) {
    const QDir dir(programFolder);
    const QStringList entries = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(QStringLiteral("LANGUAGE"), Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

QStringList InstalledLanguages(const QString& languageRoot) {
    QStringList languages;
    if (languageRoot.isEmpty()) return languages;
    const QDir root(languageRoot);
    const QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& folder : folders) {
        const QDir inside(root.filePath(folder));
        const QStringList files = inside.entryList(QDir::Files);
        // A folder without its own language file is no language (images,
        // a half-copied package).
        const bool hasOwnFile = std::any_of(files.begin(), files.end(), [&](const QString& f) {
            return QFileInfo(f).completeBaseName().compare(folder, Qt::CaseInsensitive) == 0;
        });
        if (hasOwnFile) languages.append(folder);
    }
    languages.sort(Qt::CaseInsensitive);
    return languages;
}

}  // namespace harbo32
