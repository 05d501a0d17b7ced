#include "ui/PageFactory.h"

#include "core/OpenHelp.h"
#include "ui/Logo.h"
#include "ui/Zone.h"
#include "ui/logic/ConsoleSession.h"

#include <utility>

namespace talvo {

PageFactory SplashPageFactory(const LanguageTable& texts) {
    return [&texts](PageKind /*page*/, QWidget* parent) -> QWidget* {
        return new TfrmLogo(texts, parent);
    };
}

PageFactory EditorPageFactory(ConsoleSession& session, Dialogs& dialogs, ConfigTransfer* transfer,
                              DocumentOpener* documents) {
    return [&session, &dialogs, transfer, documents](PageKind page, QWidget* parent) -> QWidget* {
        const LanguageTable& texts = session.state().texts;
        if (page != PageKind::ZoneEditor) return new TfrmLogo(texts, parent);
        std::function<void()> help;
        if (documents != nullptr)
            help = [&session, &dialogs, documents] {
                OpenHelp(session.state().settings, session.state().texts, *documents, dialogs);
            };
        return new TfrmZone(session.working(), session.cliente(),
                            session.state().settings.AdvancedMode, texts, dialogs, transfer,
                            std::move(help), parent);
    };
}

}  // namespace talvo
