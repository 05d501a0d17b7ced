#pragma once

#include "common/helpers/DocumentOpener.h"
#include "common/i18n/LanguageTable.h"
#include "common/platform/Dialogs.h"
#include "console/core/ConsoleSettings.h"

namespace talvo::console {

// HelpFolder + "\" + Language + "talvo.pdf".
[[nodiscard]] QString HelpDocumentPath(const ConsoleSettings& settings);

// Opens the help document of the current language. Nothing happens without
// a language; a document that is missing, that no program is set to show or
// that the desktop cannot open gives the error box of kHelpOpenFailedText
// with the file and the reason. The help context of the caller does not
// change the document.
void OpenHelp(const ConsoleSettings& settings, const i18n::LanguageTable& texts,
              DocumentOpener& opener, Dialogs& dialogs, int helpContext = 0);

}  // namespace talvo::console
