#include "console/core/OpenHelp.h"

#include "common/helpers/MessageBox.h"
#include "common/helpers/TextHelpers.h"
#include "common/i18n/ConsoleText.h"
#include "common/platform/NativePath.h"

namespace talvo::console {

QString HelpDocumentPath(const ConsoleSettings& settings) {
    return JoinPath(settings.HelpFolder, settings.Language + QStringLiteral("talvo.pdf"));
}

void OpenHelp(const ConsoleSettings& settings, const i18n::LanguageTable& texts,
              DocumentOpener& opener, Dialogs& dialogs, int /*helpContext*/) {
    if (settings.Language.isEmpty()) return;
    const QString path = NativePath(HelpDocumentPath(settings));
    // The desktop's opener says little when it fails, so the console checks
    // the document and the viewer itself and names the file and the reason.
    int reason = i18n::kHelpNotStartedText;
    if (!IsPlainName(settings.Language) || !FileExists(path))
        reason = i18n::kHelpMissingText;
    else if (!opener.hasProgramFor(path))
        reason = i18n::kHelpNoViewerText;
    else if (opener.openDocument(path))
        return;
    ShowMessageBox(dialogs,
                   texts.lookupText(i18n::kHelpOpenFailedText) + QLatin1Char('\n') + path +
                       QLatin1Char('\n') + texts.lookupText(reason),
                   MessageKind::Error);
}

}  // namespace talvo::console
