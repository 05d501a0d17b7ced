// talvo-migrator [base folder]: brings an installation's database to the
// current structure and marks it current.
#include "TfrmCreafile.h"
#include "Updater.h"

#include "platform/NativePath.h"
#include "platform/ResourceDir.h"
#include "widgets/MessageBoxDialogs.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();

    talvo::migrator::TfrmCreafile window;
    talvo::MessageBoxDialogs dialogs(&window);
    talvo::migrator::Updater updater(
        {arguments, talvo::CurrentFolder(), talvo::ResourceDir(), dialogs, window});
    if (updater.databaseIsCurrent()) return 0;
    if (!window.start(updater)) return 0;
    return QApplication::exec();
}
