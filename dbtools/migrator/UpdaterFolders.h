#pragma once

#include <QString>
#include <QStringList>

namespace talvo::migrator {

// The folders the updater works on, fixed when it starts.
struct UpdaterFolders {
    QString base;                                              // without trailing separator
    QString data;                                              // base\DATA
    [[nodiscard]] QString product(const QString& name) const;  // data\<name>
};

// The base is the argument when it names an existing folder (a trailing '\'
// or '/' removed), else the current folder.
[[nodiscard]] UpdaterFolders ResolveUpdaterFolders(const QStringList& arguments,
                                                   const QString& currentFolder);

// The product folders the updater knows, below the data folder.
[[nodiscard]] QStringList UpdaterProductFolders();

}  // namespace talvo::migrator
