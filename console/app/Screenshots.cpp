#include "console/app/Screenshots.h"

#include "common/platform/ProgressModel.h"
#include "common/transfer/compare/ConfigCompare.h"
#include "common/widgets/ProgressWindow.h"
#include "common/widgets/Screenshots.h"
#include "console/ui/CompareWindow.h"
#include "console/ui/CustomerForm.h"
#include "console/ui/EventLogPage.h"
#include "console/ui/KeypadChoiceDialog.h"
#include "console/ui/KeypadTextsDialog.h"
#include "console/ui/MainWindow.h"
#include "console/ui/PrintSetupDialog.h"
#include "console/ui/SerialPortDialog.h"
#include "console/ui/ThresholdWizard.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include <algorithm>

namespace talvo::console {

namespace {

constexpr int kZonesPosition = 6;
constexpr int kInspectionsPosition = 11;
constexpr int kInterventionsPosition = 12;

// The editor pages besides the zones page, by tree node.
struct EditorShot {
    int position;
    const char* file;
};
constexpr EditorShot kEditorShots[] = {
    {2, "expansion-editor.png"},     {3, "extinguishing-editor.png"},
    {4, "power-station-editor.png"}, {5, "remote-module-editor.png"},
    {7, "output-editor.png"},        {8, "panel-settings-editor.png"},
};

}  // namespace

void TakeScreenshots(MainWindow& window, ConsoleSession& session, Dialogs& dialogs,
                     ProgressWindow& progressWindow, ProgressModel& progress,
                     const QString& folderPath) {
    ScreenshotFolder folder(folderPath);
    (void)folder.create();
    // A virtual screen has no window manager to maximise the window.
    if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
    QTreeWidget* customers = window.customerList();
    if (customers->topLevelItemCount() > 0) {
        // The second customer of the demo list has the 8/24-zone panel.
        customers->setCurrentItem(
            customers->topLevelItem(std::min(1, customers->topLevelItemCount() - 1)));
        window.run(Command::OpenCustomer);
    }
    window.pageTree()->setCurrentItem(window.nodeItem(6));
    window.onPageDoubleClicked();
    window.pageTree()->setCurrentItem(window.nodeItem(7));
    window.onPageDoubleClicked();
    folder.save(window, QStringLiteral("main-window.png"));
    window.pageTree()->setCurrentItem(window.nodeItem(kZonesPosition));
    folder.save(window, QStringLiteral("zone-editor.png"));
    for (const EditorShot& shot : kEditorShots) {
        window.pageTree()->setCurrentItem(window.nodeItem(shot.position));
        folder.save(window, QString::fromLatin1(shot.file));
    }

    // The event log with the customer's stored events, then both registers.
    window.pageTree()->setCurrentItem(window.nodeItem(kEventLogPosition));
    if (auto* log = qobject_cast<EventLogPage*>(window.currentPage())) log->onLoadClicked();
    folder.save(window, QStringLiteral("event-log-page.png"));
    window.pageTree()->setCurrentItem(window.nodeItem(kInspectionsPosition));
    folder.save(window, QStringLiteral("inspections-register.png"));
    window.pageTree()->setCurrentItem(window.nodeItem(kInterventionsPosition));
    folder.save(window, QStringLiteral("occasional-register.png"));

    // The print set-up filled in as an installer would; nothing is stored.
    ConsoleSettings shownSettings = session.state().settings;
    PrintSetupDialog printSetup(shownSettings, session.state().texts, dialogs, &window);
    const char* const installer[] = {"Sicurfire S.r.l.", "Via dei Mille 12", "0321 456789",
                                     "347 1234567"};
    for (int line = 0; line < 4; ++line)
        printSetup.lineEdit(line)->setText(QString::fromUtf8(installer[line]));
    printSetup.show();
    folder.save(printSetup, QStringLiteral("print-setup-dialog.png"));
    printSetup.reject();

    // The wizard at its first step; no panel is asked.
    const config::Tag_Zona& zone = session.working().Zone.front();
    ThresholdWizard wizard(zone.Descrizione, true, session.state().texts, dialogs, {}, &window);
    wizard.show();
    wizard.mainButton()->click();
    folder.save(wizard, QStringLiteral("threshold-wizard.png"));
    wizard.reject();

    // Its tool bar as with a panel link; nothing is pressed.
    const PanelRun noLink = [](transfer::TransferMode, transfer::SectionSet,
                               const transfer::PanelStep&) { return false; };
    KeypadTextsDialog keypadTexts(session.working(), session.state().settings.LanguageFolder,
                                  session.state().texts, dialogs, noLink, &window);
    keypadTexts.show();
    folder.save(keypadTexts, QStringLiteral("keypad-texts-dialog.png"));
    keypadTexts.reject();
    KeypadChoiceDialog keypadChoice(session.working().Lcds, session.state().texts, &window);
    keypadChoice.show();
    folder.save(keypadChoice, QStringLiteral("keypad-choice-dialog.png"));
    keypadChoice.reject();

    CustomerForm form(session, &window);
    form.show();
    folder.save(form, QStringLiteral("customer-form.png"));
    form.close();

    progress.setSectionTitle(session.tree().sectionTitle(6));
    progress.post(ProgressAction::ShowCaption);
    progress.post(ProgressAction::ShowLabel);
    progress.post(ProgressAction::SetMaximum, 54);
    progress.post(ProgressAction::Advance, 32);
    folder.save(progressWindow, QStringLiteral("progress-window.png"));
    progressWindow.hide();

    // The machine's ports as the port dialog lists them (TALVO_SYSFS_ROOT
    // points the listing at a prepared tree for the documentation).
    const std::vector<link::SerialPortEntry> machinePorts =
        link::ListSerialPorts(link::SerialPortRootsOfProcess());
    SerialPortDialog ports(session.state().settings, session.state().texts, dialogs, machinePorts,
                           &window);
    ports.show();
    // An adapter with its stable path chosen for the marked COM.
    const auto adapter = std::find_if(machinePorts.begin(), machinePorts.end(),
                                      [](const auto& port) { return !port.stablePath.isEmpty(); });
    if (adapter != machinePorts.end())
        ports.machinePorts()
            ->topLevelItem(static_cast<int>(adapter - machinePorts.begin()))
            ->setSelected(true);
    folder.save(ports, QStringLiteral("serial-port-dialog.png"));
    ports.reject();

    // A COM on a serial device server, reached through RFC 2217.
    SerialPortDialog network(session.state().settings, session.state().texts, dialogs, machinePorts,
                             &window);
    network.show();
    network.ports()->button(2)->click();
    network.networkAddress()->setText(QStringLiteral("rfc2217://192.168.10.40:7001"));
    folder.save(network, QStringLiteral("serial-port-dialog-network.png"));
    network.reject();

    // The comparison window as a panel changed behind the console's back
    // makes it: zone 3's pre-alarm time and an option, an alarm pattern.
    config::Tag_GlobalBuffer panel = session.working();
    panel.Zone[2].TPreallarme = 24;
    panel.Zone[2].Opt ^= 0x01;
    panel.Uscite.PatternAllNac2 = 0x0F;
    const std::vector<transfer::FieldDifference> differences =
        transfer::CompareImages(panel, session.working(),
                                {session.cliente().TipoCentrale, session.cliente().Rel_firmware,
                                 transfer::SectionSet::all()},
                                [&session](int number) { return session.text(number); });
    CompareWindow comparison(differences, session.state().texts, &window);
    comparison.show();
    folder.save(comparison, QStringLiteral("compare-window.png"));
    comparison.reject();
}

}  // namespace talvo::console
