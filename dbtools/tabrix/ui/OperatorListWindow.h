#pragma once

#include "dbtools/tabrix/ui/OperatorWindows.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace talvo::tabrix {

// The operator list: every name in index order, Modify and Delete.
class OperatorListWindow final : public QDialog {
    Q_OBJECT
public:
    OperatorListWindow(const OperatorServices& services, QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }
    void refill();
    void onModify();
    void onDelete();

private:
    [[nodiscard]] QString selectedName() const;

    OperatorServices services_;
    QListWidget* list_;
};

}  // namespace talvo::tabrix
