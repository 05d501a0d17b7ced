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

// The pages this build carries: the editors of the zones and of the panel
// settings; the splash page stands in for every other editor, log and
// register until they join. An editor reads and sends its own section with
// `transfer`, through the session, and opens the help document with
// `documents` (none: those are off).
[[nodiscard]] PageFactory EditorPageFactory(ConsoleSession& session, Dialogs& dialogs,
                                            ConfigTransfer* transfer, DocumentOpener* documents);

}  // namespace talvo::console
