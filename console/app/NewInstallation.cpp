#include "console/app/NewInstallation.h"

#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"
#include "common/i18n/LanguageLoading.h"
#include "common/i18n/LanguageTable.h"
#include "common/platform/NativePath.h"
#include "common/platform/ResourceDir.h"
#include "console/core/ConsoleHome.h"

#include <QProcess>

namespace talvo::console {

namespace {

// The updater beside this program, run on `folder`; its window shows the
// progress, its exit code says whether the database was made.
QString RunUpdater(const QString& folder, const i18n::LanguageTable& texts) {
    QProcess updater;
    updater.setProcessChannelMode(QProcess::ForwardedChannels);
    updater.start(ExecutableFolder() + QStringLiteral("/talvo-migrator"), {folder});
    if (!updater.waitForStarted())
        return texts.lookupText(i18n::kUpdaterStartText).arg(updater.errorString());
    updater.waitForFinished(-1);
    if (updater.exitStatus() != QProcess::NormalExit || updater.exitCode() != 0)
        return texts.lookupText(i18n::kUpdaterExitText)
            .arg(updater.exitStatus() == QProcess::NormalExit ? updater.exitCode() : -1);
    return {};
}

}  // namespace

bool OfferNewInstallation(const QString& folder, Dialogs& dialogs) {
    // The installation's own language files do not exist yet: word the
    // question with the shipped ones.
    const QString shipped = ResourceDir() + QStringLiteral("/language");
    i18n::LanguageTable texts;
    (void)i18n::LoadLanguage(texts, shipped,
                             i18n::DetectLanguage(shipped, i18n::SystemLanguageName()), dialogs);

    const DialogAnswer answer = ShowMessageBox(
        dialogs, texts.lookupText(i18n::kCreateInstallationText).arg(NativePath(folder)),
        MessageKind::Confirmation, MessageButtons::YesNo);
    if (answer != DialogAnswer::Yes) return false;

    const QString error =
        CreateInstallation(folder, ResourceDir(),
                           [&texts](const QString& target) { return RunUpdater(target, texts); });
    if (error.isEmpty()) return true;
    ShowMessageBox(dialogs,
                   texts.lookupText(i18n::kInstallationFailedText).arg(NativePath(folder), error),
                   MessageKind::Error);
    return false;
}

}  // namespace talvo::console
