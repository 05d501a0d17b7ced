#pragma once

#include "core/ConsoleSettings.h"
#include "core/LanguageTable.h"
#include "helpers/DocumentOpener.h"
#include "platform/Dialogs.h"

namespace talvo {

inline constexpr int kHelpOpenFailedText = 10489;

// HelpFolder + "\" + Language + "talvo.pdf".
[[nodiscard]] QString HelpDocumentPath(const ConsoleSettings& settings);

// Opens the help document of the current language. Nothing happens without
// a language; a document that is missing or that the desktop cannot open
// gives the error box of text 10489. The help context of the caller does
// not change the document.
void OpenHelp(const ConsoleSettings& settings, const LanguageTable& texts, DocumentOpener& opener,
              Dialogs& dialogs, int helpContext = 0);

}  // namespace talvo
