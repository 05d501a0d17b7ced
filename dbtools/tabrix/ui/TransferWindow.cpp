#include "dbtools/tabrix/ui/TransferWindow.h"

#include "dbtools/tabrix/logic/CustomerTransfer.h"
#include "dbtools/tabrix/logic/DatabaseAccessCode.h"
#include "dbtools/tabrix/logic/OperatorMerge.h"
#include "dbtools/tabrix/logic/TabrixTexts.h"
#include "dbtools/tabrix/logic/TransferSetup.h"
#include "dbtools/tabrix/ui/FolderPicker.h"

#include "common/db/DatabaseError.h"

#include "common/helpers/MessageBox.h"
#include "common/platform/NativePath.h"
#include "common/platform/ProgressSink.h"
#include "common/widgets/WaitCursor.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <set>

namespace talvo::tabrix {
namespace {

constexpr int kSerialRole = Qt::UserRole;

QLineEdit* FolderField(const QString& start, QWidget* parent, QHBoxLayout* row) {
    auto* edit = new QLineEdit(ShownPath(start), parent);
    auto* browse = new QPushButton(QStringLiteral("…"), parent);
    row->addWidget(edit);
    row->addWidget(browse);
    QObject::connect(browse, &QPushButton::clicked, parent, [edit, parent] {
        const QString chosen = ChooseDatabaseFolder(parent, edit->text());
        if (!chosen.isEmpty()) edit->setText(chosen);
    });
    return edit;
}

// The progress window over one run: shown with the run's caption, one step
// per customer, hidden when the run ends however it ends.
class RunProgress {
public:
    RunProgress(ProgressSink* sink, const QString& caption, int steps) : sink_(sink) {
        if (sink_ == nullptr) return;
        sink_->setSectionTitle(caption);
        sink_->post(ProgressAction::ShowCaption);
        sink_->post(ProgressAction::SetMaximum, steps);
    }
    ~RunProgress() {
        if (sink_ != nullptr) sink_->post(ProgressAction::Hide);
    }
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    // Customer `index` begins: the bar shows those done before it.
    void step(int index, const QString& name) {
        if (sink_ == nullptr) return;
        sink_->setSectionTitle(name);
        sink_->post(ProgressAction::ShowLabel);
        if (index > 0) sink_->post(ProgressAction::Advance, 1);
    }

private:
    ProgressSink* sink_;
};

}  // namespace

TransferWindow::TransferWindow(Services services, QWidget* parent)
    : QDialog(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("Tfrmtrasdati"));
    const TabrixTexts& texts = services_.texts;
    const auto t = [&](TabrixText number, const char* fallback) {
        return texts.text(number, QString::fromUtf8(fallback));
    };
    setWindowTitle(t(TabrixText::ExportData, "Export data"));
    auto* layout = new QVBoxLayout(this);
    auto* folders = new QFormLayout;
    auto* originRow = new QHBoxLayout;
    auto* destinationRow = new QHBoxLayout;
    origin_ = FolderField(services_.dataRoot, this, originRow);
    destination_ = FolderField(services_.dataRoot, this, destinationRow);
    folders->addRow(t(TabrixText::OriginFolder, "Origin"), originRow);
    folders->addRow(t(TabrixText::DestinationFolder, "Destination"), destinationRow);
    layout->addLayout(folders);

    auto* middle = new QHBoxLayout;
    list_ = new QTreeWidget(this);
    list_->setHeaderLabels({t(TabrixText::ColumnModel, "Model"), t(TabrixText::ColumnCode, "Code"),
                            t(TabrixText::ColumnName, "Name"), t(TabrixText::ColumnTown, "Town"),
                            t(TabrixText::ColumnTelephone, "Telephone")});
    list_->setRootIsDecorated(false);
    list_->header()->setSectionsClickable(true);
    connect(list_->header(), &QHeaderView::sectionClicked, this, &TransferWindow::sortBy);
    middle->addWidget(list_, 3);
    auto* side = new QVBoxLayout;
    auto* products = new QGroupBox(t(TabrixText::Products, "Products"), this);
    auto* productsLayout = new QVBoxLayout(products);
    filter_ = new QListWidget(products);
    for (const int model : FilterModels(services_.dataRoot)) {
        auto* item = new QListWidgetItem(ModelName(services_.names, model), filter_);
        item->setData(kSerialRole, model);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    productsLayout->addWidget(filter_);
    side->addWidget(products);
    auto* dataGroup = new QGroupBox(t(TabrixText::DataGroup, "Data to transfer"), this);
    auto* dataLayout = new QVBoxLayout(dataGroup);
    for (const auto& [number, fallback] :
         {std::pair{TabrixText::OptionProgramming, "Programming data"},
          std::pair{TabrixText::OptionEventLog, "Event log"},
          std::pair{TabrixText::OptionTestLog, "Test log"},
          std::pair{TabrixText::OptionWarnings, "Show warnings"}}) {
        auto* box = new QCheckBox(t(number, fallback), dataGroup);
        box->setChecked(true);
        dataLayout->addWidget(box);
        options_.push_back(box);
    }
    // The Talvo line has no test log.
    options_[2]->setVisible(!QDir(services_.dataRoot).exists(QStringLiteral("TALVO")) &&
                            !QDir(services_.dataRoot).exists(QStringLiteral("Talvo")));
    side->addWidget(dataGroup);
    middle->addLayout(side, 1);
    layout->addLayout(middle);

    status_ = new QLabel(this);
    layout->addWidget(status_);
    auto* buttons = new QDialogButtonBox(this);
    auto* select =
        buttons->addButton(t(TabrixText::Select, "Select"), QDialogButtonBox::ActionRole);
    print_ = buttons->addButton(t(TabrixText::Print, "Print"), QDialogButtonBox::ActionRole);
    print_->setVisible(static_cast<bool>(services_.printList));
    auto* execute =
        buttons->addButton(t(TabrixText::Execute, "Execute"), QDialogButtonBox::ActionRole);
    buttons->addButton(t(TabrixText::Cancel, "Close"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(select, &QPushButton::clicked, this, &TransferWindow::onSelect);
    connect(execute, &QPushButton::clicked, this, &TransferWindow::onExecute);
    connect(print_, &QPushButton::clicked, this, &TransferWindow::onPrint);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(filter_, &QListWidget::itemChanged, this, &TransferWindow::reload);
    connect(origin_, &QLineEdit::editingFinished, this, &TransferWindow::reload);
    resize(900, 560);
    reload();
}

bool TransferWindow::unlock() {
    const QString code = ReadDatabaseAccessCode(services_.dataRoot);
    return code.isEmpty() || services_.askAccessCode(code);
}

void TransferWindow::reload() {
    std::set<int> shown;
    for (int i = 0; i < filter_->count(); ++i)
        if (filter_->item(i)->checkState() == Qt::Checked)
            shown.insert(filter_->item(i)->data(kSerialRole).toInt());
    customers_.clear();
    try {
        customers_ = ListOriginCustomers(origin_->text(), shown, services_.names);
    } catch (const db::DatabaseError&) {
        // An origin without a customer table lists nothing; Execute says why.
    }
    showCustomers();
}

void TransferWindow::showCustomers() {
    list_->clear();
    for (const ListedCustomer& customer : customers_) {
        auto* item = new QTreeWidgetItem(list_, {customer.modelName, customer.code, customer.name,
                                                 customer.town, customer.telephone});
        item->setData(0, kSerialRole, customer.serial);
        item->setCheckState(0, customer.ticked ? Qt::Checked : Qt::Unchecked);
    }
    status_->setText(services_.texts.text(TabrixText::Status, QStringLiteral("Customers listed:")) +
                     QLatin1Char(' ') + QString::number(customers_.size()));
    print_->setEnabled(!customers_.empty());
}

void TransferWindow::onPrint() {
    if (!services_.printList || customers_.empty()) return;
    readTicks();
    services_.printList(customers_, this);
}

void TransferWindow::readTicks() {
    for (int i = 0; i < list_->topLevelItemCount() && i < static_cast<int>(customers_.size()); ++i)
        customers_[static_cast<std::size_t>(i)].ticked =
            list_->topLevelItem(i)->checkState(0) == Qt::Checked;
}

void TransferWindow::sortBy(int column) {
    readTicks();
    SortCustomers(customers_, static_cast<ListColumn>(column));
    showCustomers();
}

void TransferWindow::onSelect() {
    readTicks();
    ToggleAll(customers_);
    showCustomers();
}

TransferOptions TransferWindow::transferOptions() const {
    return {options_[0]->isChecked(), options_[1]->isChecked(),
            options_[2]->isVisible() ? options_[2]->isChecked() : false, options_[3]->isChecked()};
}

void TransferWindow::onExecute() {
    readTicks();
    const TransferFolders folders{services_.dataRoot, origin_->text(), destination_->text()};
    if (!PrepareTransfer(folders, services_.setLevel5, services_.dialogs, services_.progress,
                         services_.texts))
        return;
    if (!SameDatabaseFolder(folders.origin, folders.dataRoot)) {
        const QString code = ReadDatabaseAccessCode(folders.origin);
        if (!code.isEmpty() && !services_.askAccessCode(code)) {
            reject();
            return;
        }
    }
    try {
        if (!AuthorizeOperatorMerge(
                folders.origin, folders.destination,
                [&] {
                    return services_.originLogin ? services_.originLogin(folders.origin)
                                                 : LoginGrant{};
                },
                services_.dialogs, services_.texts))
            return;
    } catch (const db::DatabaseError& error) {
        ShowMessageBox(services_.dialogs, error.text(), MessageKind::Error);
        return;
    }
    std::vector<int> serials;
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < customers_.size(); ++i)
        if (customers_[i].ticked) {
            serials.push_back(customers_[i].serial);
            rows.push_back(i);
        }
    TransferReport report;
    {
        WaitCursor busy;
        RunProgress progress(services_.progress, windowTitle(), static_cast<int>(serials.size()));
        CustomerTransfer transfer(
            {folders, transferOptions(), services_.dialogs, services_.questions, services_.texts});
        report = transfer.run(serials, [&](int i) {
            const std::size_t row = rows[static_cast<std::size_t>(i)];
            list_->scrollToItem(list_->topLevelItem(static_cast<int>(row)));
            progress.step(i, customers_[row].name);
        });
    }
    QStringList failures;
    for (std::size_t i = 0; i < report.customers.size(); ++i) {
        const CustomerResult& result = report.customers[i];
        if (result.outcome == CustomerOutcome::Transferred) customers_[rows[i]].ticked = false;
        if (result.outcome == CustomerOutcome::Failed)
            failures.append(result.code + QLatin1Char(' ') + result.name + QStringLiteral(": ") +
                            result.reason);
    }
    showCustomers();
    QStringList operators;
    for (const QString& name : report.operatorsKept)
        operators.append(services_.texts.text(TabrixText::OperatorKept).arg(name));
    for (const QString& name : report.operatorsAdded)
        operators.append(services_.texts.text(TabrixText::OperatorAdded).arg(name));
    const QString operatorLines =
        operators.isEmpty() ? QString() : QLatin1Char('\n') + operators.join(QLatin1Char('\n'));
    if (!report.runFailure.isEmpty()) failures.append(report.runFailure);
    if (!failures.isEmpty())
        ShowMessageBox(services_.dialogs,
                       services_.texts.text(TabrixText::TransferFailures) + QLatin1Char('\n') +
                           failures.join(QLatin1Char('\n')) + operatorLines,
                       MessageKind::Warning);
    else if (report.count(CustomerOutcome::Transferred) == 0)
        ShowMessageBox(services_.dialogs,
                       services_.texts.text(TabrixText::NothingTransferred) + operatorLines,
                       MessageKind::Information);
    else
        ShowMessageBox(services_.dialogs,
                       services_.texts.text(TabrixText::TransferDone) + operatorLines,
                       MessageKind::Information);
}

}  // namespace talvo::tabrix
