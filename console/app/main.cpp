// talvo-console: start-up of the console, its main window, and the shutdown
// save.

#include "ConsoleRun.h"
#include "EchoingDialogs.h"
#include "core/ConsoleStartup.h"
#include "core/LanguageLoading.h"
#include "core/SettingsStore.h"
#include "helpers/MessageBox.h"
#include "platform/NativePath.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr int kStartupReportText = 10950;

void Print(const QString& text) {
    if (text.isEmpty()) return;
    std::printf("%s\n", text.toLocal8Bit().constData());
}

void ReportStartupState(const talvo::ConsoleState& state) {
    const talvo::ConsoleSettings& s = state.settings;
    Print(state.texts.lookupText(kStartupReportText)
              .arg(s.Language, QString::number(s.LocalPort), talvo::NativePath(s.DataPath),
                   state.currentModelName(), s.Rel_firmware));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("talvo-console"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(talvo::kApplicationTitle));
    talvo::EchoingDialogs dialogs;
    talvo::ConsoleRunOptions options;
    QString argumentError;
    if (!talvo::ConsoleRunOptions::parse(QApplication::arguments(), options, &argumentError)) {
        std::fprintf(stderr, "%s\n", argumentError.toLocal8Bit().constData());
        return 2;
    }

    const QString here = talvo::CurrentFolder();
    talvo::ConsoleState state;
    talvo::LoadConsoleState(state,
                            {here, talvo::SystemLanguageName(), QDate::currentDate(), &dialogs});

    // A data folder the updater has not brought up to date must not be
    // touched: no window, no table.
    if (!talvo::DataStructureCurrent(here)) {
        talvo::ShowMessageBox(dialogs, QString::fromLatin1(talvo::kObsoleteDataMessage),
                              talvo::MessageKind::Information);
        return 1;
    }

    ReportStartupState(state);
    const int result = talvo::RunConsoleWindow(state, dialogs, options, sinceStart);

    QString error;
    if (!talvo::SaveShutdownSettings(state.settings, &error)) {
        talvo::ShowMessageBox(dialogs, error, talvo::MessageKind::Error);
        return 1;
    }
    return result;
}
