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
    // The desktop's opener reports nothing when it fails, so the console
    // checks the document itself.
    if (IsPlainName(settings.Language) && FileExists(path) && opener.openDocument(path)) return;
    ShowMessageBox(dialogs, texts.lookupText(i18n::kHelpOpenFailedText), MessageKind::Error);
}

}  // namespace talvo::console
