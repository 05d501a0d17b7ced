// talvo-migrator [--import-paradox] [base folder]: brings an installation's
// database to the current structure and marks it current; with
// --import-paradox it first imports the earlier programs' Paradox tables
// without asking and prints the import report. Ends with status 0 when the
// database is current or the user chose to stop, 1 when anything failed.
#include "dbtools/migrator/TfrmCreafile.h"
#include "dbtools/migrator/Updater.h"

#include "common/platform/NativePath.h"
#include "common/platform/ResourceDir.h"
#include "common/widgets/MessageBoxDialogs.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();

    talvo::migrator::TfrmCreafile window;
    talvo::MessageBoxDialogs dialogs(&window);
    talvo::migrator::Updater updater(
        {arguments, talvo::CurrentFolder(), talvo::ResourceDir(), dialogs, window});
    if (!updater.checkFolder()) return 1;
    if (updater.databaseIsCurrent()) {
        if (updater.importRequested()) updater.reportNothingToImport();
        return 0;
    }
    if (!window.start(updater)) return updater.failed() ? 1 : 0;
    const int status = QApplication::exec();
    if (updater.importRequested())
        for (const QString& line : updater.importReport())
            std::printf("%s\n", line.toLocal8Bit().constData());
    return updater.failed() ? 1 : status;
}
