// tabrix [--folder DIR] [--screenshots DIR]: the database manager
// (operators and their rights, copying customers between customer
// databases, updating and reindexing them, printing the customer list).
// Without --folder: the working folder when it holds a data folder, else the
// user's data home ($XDG_DATA_HOME/talvo, as the console). With
// --screenshots it saves its windows as pictures in DIR and ends.
#include "dbtools/tabrix/logic/CustomerListPrint.h"
#include "dbtools/tabrix/logic/OperatorStore.h"
#include "dbtools/tabrix/logic/TabrixStartup.h"
#include "dbtools/tabrix/logic/TabrixTexts.h"
#include "dbtools/tabrix/ui/ChoiceDialog.h"
#include "dbtools/tabrix/ui/CustomerListPreview.h"
#include "dbtools/tabrix/ui/LoginDialog.h"
#include "dbtools/tabrix/ui/ManagerWindow.h"
#include "dbtools/tabrix/ui/TabrixProgress.h"
#include "dbtools/tabrix/ui/TabrixScreenshots.h"
#include "dbtools/tabrix/ui/ToolsWindow.h"
#include "dbtools/tabrix/ui/TransferWindowOpener.h"

#include "common/db/EngineSettings.h"

#include "common/harbo32/Harbo32.h"
#include "common/harbo32/LanguageChooser.h"
#include "common/helpers/MessageBox.h"
#include "common/helpers/Personalisation.h"
#include "common/helpers/TextHelpers.h"
#include "common/i18n/LineTexts.h"
#include "common/platform/Clock.h"
#include "common/platform/NativePath.h"
#include "common/platform/ProgramHome.h"
#include "common/platform/ProgramVersion.h"
#include "common/platform/ResourceDir.h"
#include "common/widgets/MessageBoxDialogs.h"
#include "common/widgets/Screenshots.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

// The caption after the first '=' of a line of the .ln1 file.
QString AfterEquals(const talvo::i18n::LineTexts& lines, int number, const char* fallback) {
    const QString line = lines.text(number);
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString::fromUtf8(fallback) : line.mid(equals + 1);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (talvo::AsksForVersion(argc, argv)) {
        talvo::PrintVersion("tabrix");
        return 0;
    }
    QApplication app(argc, argv);
    talvo::tabrix::NameTabrixApplication();
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const QString screenshots = talvo::TakeScreenshotsArgument(arguments);
    const talvo::ProgramHomeChoice home = talvo::ChooseProgramHome(
        talvo::InstallationInputsOfProcess(talvo::TakeFolderArgument(arguments)));
    if (!home.error.isEmpty()) {
        std::fprintf(stderr, "tabrix: %s\n", qPrintable(home.error));
        return 1;
    }
    const QString folder = home.folder;
    const talvo::tabrix::TabrixSettings settings = talvo::tabrix::ReadTabrixSettings(folder);
    talvo::MessageBoxDialogs dialogs;

    // Without the customer database there is nothing to manage.
    if (!talvo::FileExists(
            talvo::NativePath(talvo::tabrix::StartupCheckFile(folder, QStringLiteral("tabrix"))))) {
        talvo::i18n::LineTexts startup;
        startup.load(folder, talvo::ResourceDir(), settings.language, QStringLiteral("500"));
        talvo::ShowMessageBox(
            dialogs,
            startup.text(
                4, QStringLiteral("No customer database in %1").arg(talvo::ShownPath(folder))) +
                QLatin1Char('\r') + startup.text(5) + QLatin1Char('\r') + QStringLiteral("Tabrix"),
            talvo::MessageKind::Information);
        return 1;
    }
    const talvo::tabrix::TabrixFolders folders =
        talvo::tabrix::DeriveTabrixFolders(folder, settings.language);
    talvo::tabrix::TabrixTexts texts;
    if (!texts.load(folder, talvo::ResourceDir(), settings.language))
        talvo::ShowMessageBox(
            dialogs, QStringLiteral("Language file %1.501 not found").arg(settings.language),
            talvo::MessageKind::Warning);
    talvo::i18n::LineTexts menu;
    menu.load(folder, talvo::ResourceDir(), settings.language, QStringLiteral("502"));
    talvo::i18n::LineTexts captions;
    captions.load(folder, talvo::ResourceDir(), settings.language, QStringLiteral("ln1"));
    talvo::ModelNameTable names;
    talvo::Personalisation personal;
    talvo::ReadPersonalisation(talvo::HelperBuild::Manager, folder, names, personal);
    // The customers' models read as in the console that made them.
    names = talvo::ConsoleModelNames(folder, names);

    talvo::SystemClock clock;
    talvo::tabrix::TabrixProgress progress(texts, clock);
    // The main window's logo heads the printouts too.
    QImage logo;
    if (personal.valid && !personal.Logo.isEmpty()) {
        const QString logoPath = talvo::NativePath(
            folder, QStringLiteral("BITMAP\\") + personal.Logo + QStringLiteral(".bmp"));
        if (talvo::FileExists(logoPath)) logo.load(logoPath);
    }
    const talvo::tabrix::CustomerListPrinting printing{
        dialogs, texts, clock, &progress.sink(), talvo::tabrix::ReadTabrixPrintHeader(), logo};
    const auto printList = [&printing](const std::vector<talvo::tabrix::ListedCustomer>& customers,
                                       QWidget* parent) {
        talvo::tabrix::PrintCustomerList(customers, printing, parent);
    };

    talvo::tabrix::OperatorStore store(folders.operators);
    talvo::tabrix::LoginBoxPrompt login(store, dialogs, texts, nullptr);
    talvo::tabrix::ManagerWindow::Services services{
        {store, dialogs, texts, login, AfterEquals(captions, 846, "Clock"),
         AfterEquals(captions, 842, "Time programmer")},
        folder,
        personal.Firm,
        menu.text(8),
        [](const QString& current, const QString& caption) {
            return harbo32::AskLanguage(&DoSceltaLingua, ".\\TABRIX.INI", current, caption);
        },
        talvo::tabrix::TransferWindowOpener(folders, settings, names, dialogs, texts,
                                            &progress.sink(), printList),
        [&](QWidget* parent) {
            talvo::tabrix::ToolsWindow tools(folders.dataRoot, folders.operators, dialogs, texts,
                                             &progress.sink(), parent);
            tools.exec();
        }};
    talvo::tabrix::ManagerWindow window(services, settings.language);
    if (!screenshots.isEmpty()) {
        talvo::tabrix::ChooseDialogQuestions questions(texts, &window);
        const bool saved = talvo::tabrix::TakeTabrixScreenshots(
            window, services.operators,
            {folders.dataRoot, settings.changeLevel && talvo::db::TableCreateLevel() > 5, names,
             dialogs, texts, questions, [](const QString&) { return false; }, &progress.sink(),
             printList},
            printing, screenshots);
        return saved ? 0 : 1;
    }
    window.show();
    return QApplication::exec();
}
