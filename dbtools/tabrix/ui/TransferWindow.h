#pragma once

#include "dbtools/tabrix/logic/CustomerListing.h"
#include "dbtools/tabrix/logic/OperatorRights.h"
#include "dbtools/tabrix/logic/TransferTypes.h"

#include "common/helpers/ModelTable.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace talvo {
class Dialogs;
class ProgressSink;
}  // namespace talvo

namespace talvo::tabrix {

class TabrixTexts;

// The transfer window: origin and destination, the origin's customers with
// their ticks, the product filter and the options; Execute copies the
// ticked customers.
class TransferWindow final : public QDialog {
    Q_OBJECT
public:
    struct Services {
        QString dataRoot;
        bool setLevel5 = false;
        ModelNameTable names;
        Dialogs& dialogs;
        const TabrixTexts& texts;
        TransferQuestions& questions;
        // Asks for a database's access code; false when the user cancelled.
        std::function<bool(const QString& code)> askAccessCode;
        // Follows the run customer by customer; none: no window.
        ProgressSink* progress = nullptr;
        // Print: the listed customers, in list order; none hides the button.
        std::function<void(const std::vector<ListedCustomer>&, QWidget*)> printList = {};
        // A login against the operators of the origin folder, asked before a
        // run that would add operators to the destination; none refuses it.
        std::function<LoginGrant(const QString& originFolder)> originLogin = {};
    };

    explicit TransferWindow(Services services, QWidget* parent = nullptr);

    // The data root's access code, asked once per opening; false when the
    // user cancelled (the window is not to be shown).
    bool unlock();

    QLineEdit* originEdit() const { return origin_; }
    QLineEdit* destinationEdit() const { return destination_; }
    QTreeWidget* customerList() const { return list_; }
    QListWidget* productFilter() const { return filter_; }
    QCheckBox* option(int index) const { return options_.at(static_cast<std::size_t>(index)); }
    QLabel* status() const { return status_; }
    QPushButton* printButton() const { return print_; }
    [[nodiscard]] const std::vector<ListedCustomer>& customers() const { return customers_; }

    void reload();
    void onSelect();
    void onExecute();
    void onPrint();
    void sortBy(int column);

private:
    void showCustomers();
    void readTicks();
    [[nodiscard]] TransferOptions transferOptions() const;

    Services services_;
    QLineEdit* origin_;
    QLineEdit* destination_;
    QListWidget* filter_;
    QTreeWidget* list_;
    QLabel* status_;
    QPushButton* print_;
    std::vector<QCheckBox*> options_;
    std::vector<ListedCustomer> customers_;
};

}  // namespace talvo::tabrix
