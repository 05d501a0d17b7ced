#include "common/helpers/LanguagePackages.h"

#include "common/helpers/MessageBox.h"
#include "common/helpers/TextHelpers.h"
#include "common/platform/NativePath.h"
#include "common/platform/ProgressSink.h"
#include "common/platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace talvo {
namespace {

const QString kMemberMarker = QStringLiteral("BOF ->");
const QString kPackageSuffix = QStringLiteral(".CMP");

QString LanguageFolderOf(const QString& baseFolder) {
    return JoinPath(baseFolder, QStringLiteral("LANGUAGE\\"));
}

// The member's file, or nothing when its name would leave the package
// folder. Checked on the name as given and again on the native path, after
// backslashes became separators.
std::optional<QString> MemberPath(const QString& packageFolder, const QString& member) {
    if (!IsPlainName(member)) return std::nullopt;
    const QString path = NativePath(JoinPath(packageFolder, member));
    const QFileInfo file(path);
    if (file.fileName().compare(member, Qt::CaseInsensitive) != 0 ||
        QDir::cleanPath(file.absolutePath()) !=
            QDir::cleanPath(QFileInfo(NativePath(packageFolder)).absoluteFilePath()))
        return std::nullopt;
    return path;
}

bool WriteMember(const QString& packageFolder, const QString& member, const QStringList& lines,
                 QString* error) {
    const std::optional<QString> path = MemberPath(packageFolder, member);
    if (!path) {
        *error = QStringLiteral("Invalid member name in language package: \"%1\"").arg(member);
        return false;
    }
    return WriteTextLines(*path, lines, error);
}

// Splits one package; on failure *error says why.
bool SplitPackage(const QString& languageFolder, const QString& fileName, ProgressSink* progress,
                  QString* error) {
    const QString packageName = fileName.left(fileName.size() - kPackageSuffix.size());
    const QString packageFolder = JoinPath(languageFolder, packageName);
    if (!FolderExists(packageFolder) && !QDir().mkpath(NativePath(packageFolder))) {
        *error = QStringLiteral("Cannot create folder %1").arg(NativePath(packageFolder));
        return false;
    }
    const QString packagePath = NativePath(JoinPath(languageFolder, fileName));
    const std::optional<QStringList> lines = ReadTextLines(packagePath, error);
    if (!lines) return false;

    QString member;
    QStringList output;
    for (const QString& line : *lines) {
        if (!line.startsWith(kMemberMarker)) {
            output.append(line);
            continue;
        }
        if (!member.isEmpty()) {
            if (!WriteMember(packageFolder, member, output, error)) return false;
            output.clear();
        }
        member = line.mid(kMemberMarker.size());
        if (progress != nullptr) progress->processEvents();
    }
    if (!member.isEmpty() && !WriteMember(packageFolder, member, output, error)) return false;

    if (!QFile::remove(packagePath)) {
        *error = QStringLiteral("Cannot delete %1").arg(packagePath);
        return false;
    }
    return true;
}

}  // namespace

bool LanguagePackagePending(const QString& baseFolder, const QString& language) {
    return IsPlainName(language) &&
           FileExists(JoinPath(LanguageFolderOf(baseFolder), language + kPackageSuffix));
}

bool SplitLanguagePackages(Dialogs& dialogs, const QString& baseFolder, ProgressSink* progress) {
    const QString languageFolder = LanguageFolderOf(baseFolder);
    const QDir folder(NativePath(languageFolder));
    QStringList packages = folder.entryList(QDir::Files, QDir::Name);
    packages.removeIf(
        [](const QString& name) { return !name.endsWith(kPackageSuffix, Qt::CaseInsensitive); });
    for (const QString& package : packages) {
        QString error;
        if (!SplitPackage(languageFolder, package, progress, &error)) {
            ShowMessageBox(dialogs, error, MessageKind::Warning, MessageButtons::Ok);
            return false;
        }
    }
    return true;
}

}  // namespace talvo
