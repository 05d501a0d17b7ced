#pragma once

#include <QString>
#include <QStringList>

namespace talvo::migrator {

// The folders the updater works on, fixed when it starts.
struct UpdaterFolders {
    QString base;          // without trailing separator
    QString data;          // base\DATA
    bool missing = false;  // the folder named on the command line does not exist
    [[nodiscard]] QString product(const QString& name) const;  // data\<name>
};

// The base is the argument (a trailing '\' or '/' removed), else the current
// folder. An argument that names no folder is kept and marked missing: the
// updater must not make a database somewhere the user did not name.
[[nodiscard]] UpdaterFolders ResolveUpdaterFolders(const QStringList& arguments,
                                                   const QString& currentFolder);

// The product folders the updater knows, below the data folder.
[[nodiscard]] QStringList UpdaterProductFolders();

}  // namespace talvo::migrator
