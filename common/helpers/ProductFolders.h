#pragma once

#include <QString>
#include <QStringList>

namespace talvo {

// True when `folderName` inside `parentPath` is a product line's folder: its
// name (any case) is one of the known product folders and the marker table
// of that product exists inside it.
[[nodiscard]] bool IsProductFolder(const QString& folderName, const QString& parentPath);

// Removes product folders from a folder list, name by name in the order of
// the product table: entries of one name are checked from the first; each
// one that is a product folder is removed, the first that is not ends the
// cleaning for that name.
void RemoveProductFolders(QStringList& folderNames, const QString& parentPath);

}  // namespace talvo
