#include "console/ui/PageFactory.h"

#include "console/core/OpenHelp.h"
#include "console/ui/DeviceListEditor.h"
#include "console/ui/EventLogPage.h"
#include "console/ui/ExtinguishingEditor.h"
#include "console/ui/OutputEditor.h"
#include "console/ui/PanelSettingsEditor.h"
#include "console/ui/RegisterPage.h"
#include "console/ui/SplashPage.h"
#include "console/ui/ZoneEditor.h"
#include "console/ui/logic/ConsoleSession.h"

#include <utility>

namespace talvo::console {

PageFactory SplashPageFactory(const i18n::LanguageTable& texts) {
    return [&texts](PageKind /*page*/, QWidget* parent) -> QWidget* {
        return new SplashPage(texts, parent);
    };
}

PageFactory EditorPageFactory(ConsoleSession& session, Dialogs& dialogs, ConfigTransfer* transfer,
                              DocumentOpener* documents) {
    return [&session, &dialogs, transfer, documents](PageKind page, QWidget* parent) -> QWidget* {
        const i18n::LanguageTable& texts = session.state().texts;
        std::function<void()> help;
        if (documents != nullptr)
            help = [&session, &dialogs, documents] {
                OpenHelp(session.state().settings, session.state().texts, *documents, dialogs);
            };
        SectionTransfer sections;
        if (transfer != nullptr)
            sections = [&session, transfer](transfer::TransferMode mode, transfer::SectionSet set) {
                return session.transferSections(mode, *transfer, set);
            };
        PanelRun panelRun;
        if (transfer != nullptr)
            panelRun = [&session, transfer](transfer::TransferMode mode, transfer::SectionSet set,
                                            const transfer::PanelStep& then) {
                return session.transferSections(mode, *transfer, set, then);
            };
        const auto devices = [&](DeviceList list) {
            return new DeviceListEditor(list, session.working(), session.cliente(), texts, dialogs,
                                        std::move(sections), std::move(help), parent);
        };
        switch (page) {
            case PageKind::ExpansionEditor:
                return devices(DeviceList::Expansions);
            case PageKind::RemoteModuleEditor:
                return devices(DeviceList::RemoteModules);
            case PageKind::PowerStationEditor:
                return devices(DeviceList::PowerStations);
            case PageKind::ZoneEditor:
                return new ZoneEditor(session.working(), session.cliente(),
                                      session.state().settings.AdvancedMode, texts, dialogs,
                                      std::move(panelRun), std::move(help), parent);
            case PageKind::ExtinguishingEditor:
                return new ExtinguishingEditor(
                    session.working(), session.cliente(), session.state().settings.AdvancedMode,
                    texts, dialogs, std::move(sections), std::move(help), parent);
            case PageKind::OutputEditor:
                return new OutputEditor(session.working(), session.cliente(),
                                        session.state().settings.AdvancedMode, texts, dialogs,
                                        std::move(sections), std::move(help), parent);
            case PageKind::PanelSettingsEditor:
                return new PanelSettingsEditor(session.working(), session.cliente(), texts, dialogs,
                                               session.clock(), std::move(sections),
                                               std::move(help), parent);
            case PageKind::EventLog:
                return new EventLogPage(session, dialogs, transfer, std::move(help), {}, parent);
            case PageKind::InspectionsRegister:
                return new RegisterPage(RegisterKind::Inspections, session, dialogs,
                                        std::move(help), {}, {}, parent);
            case PageKind::OccasionalRegister:
                return new RegisterPage(RegisterKind::Occasional, session, dialogs, std::move(help),
                                        {}, {}, parent);
            default:
                return new SplashPage(texts, parent);
        }
    };
}

}  // namespace talvo::console
