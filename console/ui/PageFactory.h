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

// The pages of the nodes: the editors, the event log and the two
// maintenance registers (the splash page for the rest). An editor reads and
// sends its own section with `transfer`, through the session (the log reads
// the panel's events the same way), and opens the help document with
// `documents` (none: those are off).
[[nodiscard]] PageFactory EditorPageFactory(ConsoleSession& session, Dialogs& dialogs,
                                            ConfigTransfer* transfer, DocumentOpener* documents);

}  // namespace talvo::console
