#include "ui/PageFactory.h"

#include "ui/Logo.h"
#include "ui/Zone.h"
#include "ui/logic/ConsoleSession.h"

namespace talvo {

PageFactory SplashPageFactory(const LanguageTable& texts) {
    return [&texts](PageKind /*page*/, QWidget* parent) -> QWidget* {
        return new TfrmLogo(texts, parent);
    };
}

PageFactory EditorPageFactory(ConsoleSession& session, Dialogs& dialogs, ConfigTransfer* transfer) {
    return [&session, &dialogs, transfer](PageKind page, QWidget* parent) -> QWidget* {
        const LanguageTable& texts = session.state().texts;
        if (page == PageKind::ZoneEditor)
            return new TfrmZone(session.working(), session.cliente(),
                                session.state().settings.AdvancedMode, texts, dialogs, transfer,
                                parent);
        return new TfrmLogo(texts, parent);
    };
}

}  // namespace talvo
