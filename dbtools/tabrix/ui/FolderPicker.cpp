#include "dbtools/tabrix/ui/FolderPicker.h"

#include "common/helpers/ProductFolders.h"
#include "common/platform/NativePath.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>

namespace talvo::tabrix {

bool ProductFolderFilter::filterAcceptsRow(int row, const QModelIndex& parent) const {
    const QModelIndex index = sourceModel()->index(row, 0, parent);
    const QFileInfo info(index.data(QFileSystemModel::FilePathRole).toString());
    return !(info.isDir() && IsProductFolder(info.fileName(), info.path()));
}

QString ChooseDatabaseFolder(QWidget* parent, const QString& start) {
    QFileDialog dialog(parent, {}, NativePath(start));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // A proxy model takes effect in Qt's own dialog only.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new ProductFolderFilter(&dialog));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return ShownPath(dialog.selectedFiles().constFirst());
}

}  // namespace talvo::tabrix
