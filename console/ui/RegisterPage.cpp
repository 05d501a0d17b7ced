#include "console/ui/RegisterPage.h"

#include "common/db/DatabaseError.h"
#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"
#include "common/widgets/WaitCursor.h"
#include "console/ui/DeleteDaysDialog.h"
#include "console/ui/PageOperation.h"
#include "console/ui/logic/ConsoleSession.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace talvo::console {

namespace {

enum Column { kNumberColumn, kDateColumn, kFirstTextColumn, kColumnCount = 5 };

// Widths in report units: together with the gaps they fill an A4 portrait page.
constexpr int kPrintWidths[kColumnCount] = {40, 80, 180, 180, 180};

// The tables hold 255 characters per text: the editor takes no more.
class RegisterCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setMaxLength(kRegisterTextLimit);
        return editor;
    }
};

QTableWidgetItem* NumberItem(int row) {
    auto* item = new QTableWidgetItem(QString::number(row + 1));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

RegisterPage::RegisterPage(RegisterKind kind, ConsoleSession& session, Dialogs& dialogs,
                           std::function<void()> openHelp, ReportShower showReport,
                           DeleteDialogRunner runDelete, QWidget* parent)
    : QWidget(parent),
      kind_(kind),
      session_(session),
      dialogs_(dialogs),
      openHelp_(std::move(openHelp)),
      showReport_(std::move(showReport)),
      runDelete_(std::move(runDelete)) {
    setObjectName(kind == RegisterKind::Inspections ? QStringLiteral("TfrmIspezioni")
                                                    : QStringLiteral("TfrmOccasionale"));
    createControls();
    applyTexts();
    showRows({});
    if (customer() > 0) load();
}

RegisterPage::~RegisterPage() {
    // The children go after this object's members: none may call back.
    hg_->removeEventFilter(this);
    for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
}

void RegisterPage::createControls() {
    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("tbRegister"));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto add = [&](QStyle::StandardPixmap icon, void (RegisterPage::*slot)()) {
        QAction* action = tools->addAction(style()->standardIcon(icon), QString());
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    actSave_ = add(QStyle::SP_DialogSaveButton, &RegisterPage::onSaveClicked);
    actDelete_ = add(QStyle::SP_TrashIcon, &RegisterPage::onDeleteClicked);
    actHelp_ = tools->addAction(style()->standardIcon(QStyle::SP_MessageBoxQuestion), QString());
    connect(actHelp_, &QAction::triggered, this, [this] {
        if (openHelp_) openHelp_();
    });
    actPrint_ = add(QStyle::SP_FileIcon, &RegisterPage::onPrintClicked);
    actHelp_->setEnabled(static_cast<bool>(openHelp_));
    // A register belongs to a stored customer.
    const bool stored = customer() > 0;
    actSave_->setEnabled(stored);
    actDelete_->setEnabled(stored);

    hg_ = new QTableWidget(0, kColumnCount, this);
    hg_->setObjectName(QStringLiteral("hg"));
    hg_->verticalHeader()->hide();
    hg_->setItemDelegate(new RegisterCellDelegate(hg_));
    hg_->setColumnWidth(kNumberColumn, 50);
    hg_->setColumnWidth(kDateColumn, 100);
    for (int column = kFirstTextColumn; column < kColumnCount; ++column)
        hg_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    hg_->installEventFilter(this);
    connect(hg_, &QTableWidget::itemChanged, this, [this] {
        if (!filling_) unsaved_ = true;
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(hg_);
}

void RegisterPage::applyTexts() {
    const RegisterLayout& layout = LayoutOf(kind_);
    actSave_->setText(text(i18n::kSaveLinesText));
    actDelete_->setText(text(i18n::kDeleteLinesText));
    actHelp_->setText(text(i18n::kHelpText));
    actPrint_->setText(text(i18n::kPrintLinesText));
    QStringList headings{text(i18n::kNumberColumnText), text(i18n::kDateColumnText)};
    for (const int heading : layout.headings) headings.append(text(heading));
    hg_->setHorizontalHeaderLabels(headings);
}

int RegisterPage::customer() const { return session_.cliente().SerialCli; }

QString RegisterPage::text(int number) const { return session_.text(number); }

std::vector<RegisterRow> RegisterPage::rows() const {
    const auto cell = [this](int row, int column) {
        const QTableWidgetItem* item = hg_->item(row, column);
        return item != nullptr ? item->text() : QString();
    };
    std::vector<RegisterRow> rows;
    rows.reserve(static_cast<std::size_t>(hg_->rowCount()));
    for (int row = 0; row < hg_->rowCount(); ++row) {
        RegisterRow line{cell(row, kDateColumn), {}};
        for (int i = 0; i < kRegisterTextCount; ++i)
            line.texts[static_cast<std::size_t>(i)] = cell(row, kFirstTextColumn + i);
        rows.push_back(std::move(line));
    }
    return rows;
}

void RegisterPage::showRows(const std::vector<RegisterRow>& rows) {
    filling_ = true;
    hg_->setRowCount(0);
    // An empty register still offers its first line.
    const int count = rows.empty() ? 1 : static_cast<int>(rows.size());
    hg_->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        hg_->setItem(row, kNumberColumn, NumberItem(row));
        if (rows.empty()) continue;
        const RegisterRow& line = rows[static_cast<std::size_t>(row)];
        hg_->setItem(row, kDateColumn, new QTableWidgetItem(line.date));
        for (int i = 0; i < kRegisterTextCount; ++i)
            hg_->setItem(row, kFirstTextColumn + i,
                         new QTableWidgetItem(line.texts[static_cast<std::size_t>(i)]));
    }
    filling_ = false;
    unsaved_ = false;
}

void RegisterPage::addRow() {
    filling_ = true;
    const int row = hg_->rowCount();
    hg_->insertRow(row);
    hg_->setItem(row, kNumberColumn, NumberItem(row));
    filling_ = false;
}

bool RegisterPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == hg_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down &&
        hg_->currentRow() == hg_->rowCount() - 1) {
        const int column = std::max(hg_->currentColumn(), static_cast<int>(kDateColumn));
        addRow();
        hg_->setCurrentCell(hg_->rowCount() - 1, column);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void RegisterPage::commitEditing() {
    // What is being typed belongs to the grid: moving the current cell
    // hands the open editor's text to it.
    const QModelIndex current = hg_->currentIndex();
    hg_->setCurrentIndex(QModelIndex());
    hg_->setCurrentIndex(current);
}

void RegisterPage::load() {
    const WaitCursor wait;
    try {
        const std::vector<RegisterLine> lines =
            RegisterStore(session_.state().settings.DataPath, kind_).load(customer());
        showRows(RegisterRowsOfLines(lines));
        actSave_->setEnabled(true);
    } catch (const db::DatabaseError& e) {
        // The grid does not hold what is stored, and a save replaces the
        // stored lines by the grid's: no save until a load succeeds.
        actSave_->setEnabled(false);
        ShowMessageBox(dialogs_, e.text(), MessageKind::Error);
    }
}

void RegisterPage::say(const QString& word) {
    lastWord_ = word;
    SayInStatusBar(*this, word);
}

bool RegisterPage::save() {
    if (customer() <= 0) {
        // Lines typed for a customer not yet stored have nowhere to go.
        ShowMessageBox(dialogs_, text(i18n::kRegisterNoCustomerText), MessageKind::Warning);
        return false;
    }
    if (!actSave_->isEnabled()) return false;
    commitEditing();
    const RegisterSave result = RegisterLinesOfRows(rows());
    if (result.fault) {
        const RegisterRowFault& fault = *result.fault;
        const QString message =
            fault.kind == RegisterRowFault::Kind::NotADate
                ? text(i18n::kRegisterNotADateText).arg(fault.line).arg(fault.text)
                : text(i18n::kRegisterTextTooLongText).arg(fault.line).arg(kRegisterTextLimit);
        ShowMessageBox(dialogs_, message, MessageKind::Error);
        return false;
    }
    const WaitCursor wait;
    try {
        RegisterStore(session_.state().settings.DataPath, kind_).replace(customer(), result.lines);
    } catch (const db::DatabaseError& e) {
        ShowMessageBox(dialogs_, e.text(), MessageKind::Error);
        return false;
    }
    showRows(RegisterRowsOfLines(result.lines));
    say(text(i18n::kRegisterSavedCountText).arg(result.lines.size()));
    return true;
}

void RegisterPage::onSaveClicked() { save(); }

void RegisterPage::onDeleteClicked() {
    if (customer() <= 0) return;
    // After a delete the grid shows what is stored: lines not yet saved
    // would be lost, so they are saved first or nothing is deleted.
    commitEditing();
    if (unsaved_) {
        // Lines that cannot be saved are not thrown away by a reload either.
        if (!actSave_->isEnabled()) return;
        if (ShowMessageBox(dialogs_, text(i18n::kRegisterSaveBeforeDeleteText),
                           MessageKind::Confirmation, MessageButtons::YesNo) != DialogAnswer::Yes ||
            !save())
            return;
    }
    const QString dataPath = session_.state().settings.DataPath;
    const int serialCli = customer();
    DeleteDaysStore store{[dataPath, serialCli, kind = kind_](QDate from, QDate to) {
                              return RegisterStore(dataPath, kind).countDays(serialCli, from, to);
                          },
                          [dataPath, serialCli, kind = kind_](QDate from, QDate to) {
                              return RegisterStore(dataPath, kind).removeDays(serialCli, from, to);
                          }};
    DeleteDaysDialog dialog(session_.state().texts, dialogs_,
                            session_.clock().currentDateTime().date(),
                            LayoutOf(kind_).deleteCaption,
                            {i18n::kAskDeleteRegisterText, i18n::kRegisterDeletedCountText,
                             i18n::kNoRegisterLinesInRangeText},
                            std::move(store), this);
    dialog.setObjectName(kind_ == RegisterKind::Inspections ? QStringLiteral("TfrmDeleteIsp")
                                                            : QStringLiteral("TfrmDeleteReg"));
    if (runDelete_)
        runDelete_(dialog);
    else
        dialog.exec();
    // Cancelled or refused: the grid stays as it is.
    if (dialog.result() != QDialog::Accepted || !dialog.outcome().removed) return;
    load();
    say(dialog.outcome().word);
}

report::PagedReport RegisterPage::printout() const {
    const RegisterLayout& layout = LayoutOf(kind_);
    report::TableRecords table;
    table.title = text(layout.title);
    table.columns = {{text(i18n::kNumberColumnText), kPrintWidths[kNumberColumn]},
                     {text(i18n::kDateColumnText), kPrintWidths[kDateColumn]}};
    for (int i = 0; i < kRegisterTextCount; ++i)
        table.columns.push_back({text(layout.headings[static_cast<std::size_t>(i)]),
                                 kPrintWidths[kFirstTextColumn + i]});
    const std::vector<RegisterRow> shown = rows();
    table.lines.reserve(shown.size());
    int number = 0;
    for (const RegisterRow& row : shown) {
        ++number;
        // A line without a date is no register line: it prints empty.
        if (row.date.trimmed().isEmpty()) {
            table.lines.push_back(QStringList(kColumnCount, QString()));
            continue;
        }
        table.lines.push_back(
            {QString::number(number), row.date, row.texts[0], row.texts[1], row.texts[2]});
    }
    return PortraitTablePrintout(table, session_.cliente(), session_.state().settings.printHeader,
                                 session_.clock().currentDateTime(),
                                 [this](int textNumber) { return text(textNumber); });
}

void RegisterPage::onPrintClicked() {
    ShowReport(
        printout(), showReport_, [this](int number) { return text(number); }, dialogs_, this);
}

}  // namespace talvo::console
