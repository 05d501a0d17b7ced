#pragma once

#include <QSortFilterProxyModel>
#include <QString>

class QWidget;

namespace talvo::tabrix {

// Hides the product lines' folders from a folder picker's list: their tables
// belong to the database above them, never a database of their own. Works
// on any model that gives a row's path as QFileSystemModel::FilePathRole.
class ProductFolderFilter final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    [[nodiscard]] bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
};

// A database folder chosen by the user from `start`, product folders hidden;
// empty on Cancel. Shown as the screen shows paths (ShownPath).
[[nodiscard]] QString ChooseDatabaseFolder(QWidget* parent, const QString& start);

}  // namespace talvo::tabrix
