#include "common/harbo32/LanguageFolders.h"

#include <QDir>
#include <QFile>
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

ChooserTexts LoadChooserTexts(const QString& languageRoot, const QString& language) {
    ChooserTexts texts;
    if (languageRoot.isEmpty() || language.isEmpty() || language.contains(QLatin1Char('/')))
        return texts;
    QFile file(QDir(languageRoot)
                   .filePath(language + QLatin1Char('/') + language + QStringLiteral(".lch")));
    if (!file.open(QIODevice::ReadOnly)) return texts;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r'))) line.chop(1);
        bool number = false;
        const int n = line.left(5).trimmed().toInt(&number);
        if (!number || line.size() < 7) continue;
        const QString text = line.mid(6);
        // The first line of a number counts, as in the programs' own files.
        if (n == 1 && texts.title.isEmpty()) texts.title = text;
        if (n == 2 && texts.ok.isEmpty()) texts.ok = text;
        if (n == 3 && texts.cancel.isEmpty()) texts.cancel = text;
    }
    return texts;
}

}  // namespace harbo32
