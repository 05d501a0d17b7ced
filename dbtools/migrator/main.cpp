// talvo-migrator [base folder]: brings an installation's database to the
// current structure and marks it current. Ends with status 0 when the
// database is current or the user chose to stop, 1 when anything failed.
#include "dbtools/migrator/TfrmCreafile.h"
#include "dbtools/migrator/Updater.h"

#include "common/platform/NativePath.h"
#include "common/platform/ResourceDir.h"
#include "common/widgets/MessageBoxDialogs.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();

    talvo::migrator::TfrmCreafile window;
    talvo::MessageBoxDialogs dialogs(&window);
    talvo::migrator::Updater updater(
        {arguments, talvo::CurrentFolder(), talvo::ResourceDir(), dialogs, window});
    if (!updater.checkFolder()) return 1;
    if (updater.databaseIsCurrent()) return 0;
    if (!window.start(updater)) return updater.failed() ? 1 : 0;
    const int status = QApplication::exec();
    return updater.failed() ? 1 : status;
}
