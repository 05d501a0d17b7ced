#include "console/ui/PageOperation.h"

#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWidget>

#include <exception>
#include <utility>

namespace talvo::console {

void RunPageOperation(Dialogs& dialogs, const std::function<bool()>& operation) {
    try {
        static_cast<void>(operation());
    } catch (const std::exception& e) {
        ShowMessageBox(dialogs, QString::fromLocal8Bit(e.what()), MessageKind::Error);
    }
}

void RunPageTransfer(QWidget& page, Dialogs& dialogs, const i18n::LanguageTable& texts, bool send,
                     const std::function<bool()>& operation) {
    bool done = false;
    try {
        done = operation();
    } catch (const std::exception& e) {
        ShowMessageBox(dialogs, QString::fromLocal8Bit(e.what()), MessageKind::Error);
    }
    const QString what = page.windowTitle();
    SayInStatusBar(
        page, done ? texts.lookupText(send ? i18n::kSendDoneText : i18n::kReadDoneText).arg(what)
                   : texts.lookupText(i18n::kOperationFailedText).arg(what));
}

void SayInStatusBar(const QWidget& page, const QString& word) {
    if (auto* main = qobject_cast<QMainWindow*>(page.window()))
        main->statusBar()->showMessage(word);
}

PageTools AddPageTools(QWidget& page, const QString& barName, const i18n::LanguageTable& texts,
                       PageToolActions actions) {
    PageTools tools;
    tools.bar = new QToolBar(&page);
    tools.bar->setObjectName(barName);
    tools.bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto add = [&](QStyle::StandardPixmap icon, int text, bool enabled,
                         std::function<void()> work) {
        QAction* action =
            tools.bar->addAction(page.style()->standardIcon(icon), texts.lookupText(text));
        action->setEnabled(enabled);
        if (work) QObject::connect(action, &QAction::triggered, &page, std::move(work));
        return action;
    };
    const bool linked = actions.linked;
    tools.read = add(QStyle::SP_ArrowDown, i18n::kReadText, linked, std::move(actions.read));
    tools.send = add(QStyle::SP_ArrowUp, i18n::kSendText, linked, std::move(actions.send));
    const bool helpOffered = static_cast<bool>(actions.help);
    tools.help =
        add(QStyle::SP_MessageBoxQuestion, i18n::kHelpText, helpOffered, std::move(actions.help));
    return tools;
}

}  // namespace talvo::console
