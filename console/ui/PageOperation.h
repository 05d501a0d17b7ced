#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/platform/Dialogs.h"

#include <QString>

#include <functional>

class QAction;
class QToolBar;
class QWidget;

namespace talvo::console {

// A page's own read or send. The link reports its own failures and the
// session refuses a second operation, so only an exception is left for the
// page to show.
void RunPageOperation(Dialogs& dialogs, const std::function<bool()>& operation);

// A page's own read or send as above, ending with its word in the status
// bar: what was read or sent (the page's title, which the main window
// sets to its node's text), or that it was not done.
void RunPageTransfer(QWidget& page, Dialogs& dialogs, const i18n::LanguageTable& texts, bool send,
                     const std::function<bool()>& operation);

// The word an operation ends with, in the status bar of the main window
// `page` lives in (none outside one: the page keeps it, see callers).
void SayInStatusBar(const QWidget& page, const QString& word);

// What the buttons of an editor page's tool bar do.
struct PageToolActions {
    // Read and send work only when the page has a panel link to use.
    bool linked = false;
    std::function<void()> read;
    std::function<void()> send;
    // Empty: the build has no help documents and the button stays off.
    std::function<void()> help;
};

// The tool bar every editor page opens with: Read, Send and Help, in that
// order, text beside the icon. The bar belongs to `page`; the page places it.
struct PageTools {
    QToolBar* bar = nullptr;
    QAction* read = nullptr;
    QAction* send = nullptr;
    QAction* help = nullptr;
};

[[nodiscard]] PageTools AddPageTools(QWidget& page, const QString& barName,
                                     const i18n::LanguageTable& texts, PageToolActions actions);

}  // namespace talvo::console
