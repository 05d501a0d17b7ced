#pragma once

#include "common/helpers/DocumentOpener.h"
#include "common/i18n/LanguageTable.h"
#include "common/platform/Dialogs.h"
#include "console/ui/logic/ConfigTransfer.h"
#include "console/ui/logic/PageTree.h"

#include <functional>

class QWidget;

namespace talvo::console {

class ConsoleSession;

// Creates the page of a tree node inside the main window's central panel.
using PageFactory = std::function<QWidget*(PageKind page, QWidget* parent)>;

// The splash page for every node.
[[nodiscard]] PageFactory SplashPageFactory(const i18n::LanguageTable& texts);

// The pages this build carries: the zone editor on the zones node; the
// splash page stands in for every other editor, log and register until
// they join. The zone editor reads and sends its zones with `transfer`,
// through the session, and opens the help document with `documents`
// (none: those are off).
[[nodiscard]] PageFactory EditorPageFactory(ConsoleSession& session, Dialogs& dialogs,
                                            ConfigTransfer* transfer, DocumentOpener* documents);

}  // namespace talvo::console
