#pragma once

#include "core/LanguageTable.h"
#include "helpers/DocumentOpener.h"
#include "platform/Dialogs.h"
#include "ui/logic/ConfigTransfer.h"
#include "ui/logic/PageTree.h"

#include <functional>

class QWidget;

namespace talvo {

class ConsoleSession;

// Creates the page of a tree node inside the main window's central panel.
using PageFactory = std::function<QWidget*(PageKind page, QWidget* parent)>;

// The splash page for every node.
[[nodiscard]] PageFactory SplashPageFactory(const LanguageTable& texts);

// The pages this build carries: the zone editor on the zones node; the
// splash page stands in for every other editor, log and register until
// they join. The zone editor reads and sends its zones through `transfer`
// and opens the help document with `documents` (none: those are off).
[[nodiscard]] PageFactory EditorPageFactory(ConsoleSession& session, Dialogs& dialogs,
                                            ConfigTransfer* transfer, DocumentOpener* documents);

}  // namespace talvo
