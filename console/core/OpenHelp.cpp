#include "core/OpenHelp.h"

#include "helpers/MessageBox.h"
#include "helpers/TextHelpers.h"
#include "platform/NativePath.h"

namespace talvo {

QString HelpDocumentPath(const ConsoleSettings& settings) {
    return JoinPath(settings.HelpFolder, settings.Language + QStringLiteral("talvo.pdf"));
}

void OpenHelp(const ConsoleSettings& settings, const LanguageTable& texts, DocumentOpener& opener,
              Dialogs& dialogs, int /*helpContext*/) {
    if (settings.Language.isEmpty()) return;
    const QString path = NativePath(HelpDocumentPath(settings));
    // The desktop's opener reports nothing when it fails, so the console
    // checks the document itself.
    if (IsPlainName(settings.Language) && FileExists(path) && opener.openDocument(path)) return;
    ShowMessageBox(dialogs, texts.lookupText(kHelpOpenFailedText), MessageKind::Error);
}

}  // namespace talvo
