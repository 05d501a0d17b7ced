#include "monitor/ui/ArchiveWindow.h"

#include "common/helpers/MessageBox.h"
#include "common/monitor/PrintHeader.h"
#include "common/monitor/archive/ArchiveOperations.h"
#include "common/widgets/ReportPreview.h"
#include "common/widgets/WaitCursor.h"
#include "monitor/ui/ArchivePrintout.h"
#include "monitor/ui/logic/ArchiveResultModel.h"
#include "monitor/ui/logic/LogWindowTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace talvo::monitor {

namespace {

// The time column is wider than the form had it, so "dd/mm/yyyy hh.mm" fits on one line.
constexpr int kArchiveColumnWidths[] = {60, 141, 125, 247, 185};
const QString kPickerFormat = QStringLiteral("dd/MM/yyyy hh:mm");

QDateTimeEdit* Picker(const QDateTime& value, const QString& name) {
    auto* edit = new QDateTimeEdit(value);
    edit->setObjectName(name);
    edit->setDisplayFormat(kPickerFormat);
    edit->setCalendarPopup(true);
    edit->setEnabled(false);
    return edit;
}

}  // namespace

ArchiveWindow::ArchiveWindow(const MonitorState& state, const MonitorTexts& texts,
                             QString programFolder, Clock& clock, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      state_(state),
      texts_(texts),
      programFolder_(std::move(programFolder)),
      clock_(clock),
      dialogs_(dialogs) {
    using namespace log_text;
    setObjectName(QStringLiteral("TGestLog"));
    choosePrinter = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };

    auto* layout = new QVBoxLayout(this);
    criteriaBox_ = new QGroupBox;
    auto* grid = new QGridLayout(criteriaBox_);
    panelTick_ = new QCheckBox;
    panelTick_->setObjectName(QStringLiteral("CheckBox1"));
    panelList_ = new QComboBox;
    panelList_->setObjectName(QStringLiteral("ComboBox1"));
    panelList_->setEnabled(false);
    panelList_->setMinimumWidth(200);
    const QDateTime now = clock_.currentDateTime();
    fromTick_ = new QCheckBox;
    fromTick_->setObjectName(QStringLiteral("CheckBox2"));
    fromEdit_ = Picker(QDateTime(now.date(), QTime(0, 0)), QStringLiteral("DateTimePicker1"));
    toTick_ = new QCheckBox;
    toTick_->setObjectName(QStringLiteral("CheckBox3"));
    toEdit_ = Picker(QDateTime(now.date(), QTime(23, 59)), QStringLiteral("DateTimePicker2"));
    connect(panelTick_, &QCheckBox::toggled, panelList_, &QWidget::setEnabled);
    connect(fromTick_, &QCheckBox::toggled, fromEdit_, &QWidget::setEnabled);
    connect(toTick_, &QCheckBox::toggled, toEdit_, &QWidget::setEnabled);
    grid->addWidget(panelTick_, 0, 0);
    grid->addWidget(panelList_, 0, 1);
    grid->addWidget(fromTick_, 1, 0);
    grid->addWidget(fromEdit_, 1, 1);
    grid->addWidget(toTick_, 2, 0);
    grid->addWidget(toEdit_, 2, 1);
    grid->setColumnStretch(2, 1);
    layout->addWidget(criteriaBox_);

    auto* buttons = new QHBoxLayout;
    queryButton_ = new QPushButton;
    queryButton_->setObjectName(QStringLiteral("BitBtn2"));
    printButton_ = new QPushButton;
    printButton_->setObjectName(QStringLiteral("BitBtn1"));
    deleteButton_ = new QPushButton;
    deleteButton_->setObjectName(QStringLiteral("BitBtn3"));
    connect(queryButton_, &QPushButton::clicked, this, &ArchiveWindow::query);
    connect(printButton_, &QPushButton::clicked, this, &ArchiveWindow::print);
    connect(deleteButton_, &QPushButton::clicked, this, &ArchiveWindow::deleteRecords);
    buttons->addWidget(queryButton_);
    buttons->addWidget(printButton_);
    buttons->addWidget(deleteButton_);
    buttons->addStretch(1);
    closeButton_ = new QPushButton;
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    model_ = new ArchiveResultModel(state_.panels, texts_.table(), this);
    view_ = new QTableView;
    view_->setObjectName(QStringLiteral("StringAlignGrid1"));
    view_->setModel(model_);
    view_->verticalHeader()->hide();
    // Uniform rows: the view never measures a million rows.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int column = 0; column < ArchiveResultModel::ColumnCount; ++column)
        view_->setColumnWidth(column, kArchiveColumnWidths[column]);
    view_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(view_, 1);
    status_ = new QLabel;
    layout->addWidget(status_);
    resize(900, 600);
    retranslate();
}

void ArchiveWindow::retranslate() {
    using namespace log_text;
    setWindowTitle(texts_.text(kArchiveCaption, QStringLiteral("Log")));
    criteriaBox_->setTitle(texts_.text(kCriteriaTitle));
    panelTick_->setText(texts_.text(kPanelLabel));
    fromTick_->setText(texts_.text(kFromLabel));
    toTick_->setText(texts_.text(kToLabel));
    queryButton_->setText(texts_.text(kQuery));
    printButton_->setText(texts_.text(kPrint));
    deleteButton_->setText(texts_.text(kDelete));
    closeButton_->setText(texts_.text(kClose, QStringLiteral("Close")));
    if (panelList_->count() > 0) panelList_->setItemText(0, texts_.text(kAllPanels));
    model_->retranslate();
}

ArchiveWindow::~ArchiveWindow() = default;

void ArchiveWindow::showEvent(QShowEvent* event) {
    refreshPanels();
    QWidget::showEvent(event);
}

void ArchiveWindow::refreshPanels() {
    const ArchiveFile archive = ArchiveFile::inProgramFolder(programFolder_);
    QString error;
    if (!archive.ensureExists(&error)) {
        ShowMessageBox(dialogs_, texts_.text(log_text::kArchiveUnreadable).arg(error),
                       MessageKind::Error);
        return;
    }
    if (panelList_->count() == 0) panelList_->addItem(texts_.text(log_text::kAllPanels));
    const ArchiveScan scan = ScanArchive(archive);
    if (!scan.error.isEmpty()) {
        ShowMessageBox(dialogs_, texts_.text(log_text::kArchiveUnreadable).arg(scan.error),
                       MessageKind::Error);
        return;
    }
    for (const QString& name : ArchivedPanelNames(scan, state_.panels))
        if (panelList_->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
            panelList_->addItem(name);
}

ArchiveCriteria ArchiveWindow::criteria() const {
    ArchiveCriteria criteria;
    if (panelTick_->isChecked())
        criteria.panelName =
            panelList_->currentIndex() <= 0 ? QString() : panelList_->currentText();
    if (fromTick_->isChecked()) criteria.from = fromEdit_->dateTime();
    if (toTick_->isChecked()) criteria.to = toEdit_->dateTime();
    return criteria;
}

void ArchiveWindow::query() {
    const WaitCursor wait;
    const ArchiveFilter filter(criteria(), state_.panels);
    ArchiveQueryResult result = QueryArchive(ArchiveFile::inProgramFolder(programFolder_), filter);
    if (!result.error.isEmpty()) {
        model_->setRecords({});
        status_->clear();
        ShowMessageBox(dialogs_, texts_.text(log_text::kArchiveUnreadable).arg(result.error),
                       MessageKind::Error);
        return;
    }
    const auto found = static_cast<qlonglong>(result.records.size());
    model_->setRecords(std::move(result.records));
    status_->setText(CountText(texts_.text(log_text::kRecordsFound), found));
}

void ArchiveWindow::print() {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    if (!choosePrinter(*printer)) return;
    report::PagedReport paged(ArchiveReport(model_->records(), state_.panels, texts_,
                                            LoadPrintHeader(programFolder_),
                                            clock_.currentDateTime()));
    auto* preview =
        new ReportPreview(std::move(paged), MonitorPreviewTexts(texts_), dialogs_, this);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    // The printer was chosen before the preview; its Print uses that one.
    preview->choosePrinter = [printer](QPrinter& target) {
        target.setPrinterName(printer->printerName());
        target.setOutputFormat(printer->outputFormat());
        target.setOutputFileName(printer->outputFileName());
        target.setPageLayout(printer->pageLayout());
        target.setCopyCount(printer->copyCount());
        return true;
    };
    // The preview's own save dialog serves unless a test names the file.
    if (choosePdfFile) preview->choosePdfPath = choosePdfFile;
    preview_ = preview;
    preview->open();
}

void ArchiveWindow::deleteRecords() {
    using namespace log_text;
    const ArchiveFilter filter(criteria(), state_.panels);
    const ArchiveFile archive = ArchiveFile::inProgramFolder(programFolder_);
    // The question names how many records go: the same selection the
    // delete uses.
    qint64 count = 0;
    {
        const WaitCursor wait;
        const ArchiveQueryResult selected = QueryArchive(archive, filter);
        if (!selected.error.isEmpty()) {
            ShowMessageBox(dialogs_, texts_.text(kArchiveUnreadable).arg(selected.error),
                           MessageKind::Error);
            return;
        }
        count = static_cast<qint64>(selected.records.size());
    }
    if (count == 0) {
        status_->setText(CountText(texts_.text(kRecordsFound), 0));
        return;
    }
    QString question = CountText(texts_.text(kDeleteCountQuestion), count);
    if (filter.selectsEverything())
        question = texts_.text(kDeleteAllQuestion) + QLatin1Char('\n') + question;
    if (ShowMessageBox(dialogs_, question.trimmed(), MessageKind::Confirmation,
                       MessageButtons::YesNoDefaultNo) != DialogAnswer::Yes)
        return;
    const WaitCursor wait;
    const ArchiveDeleteResult result = DeleteFromArchive(archive, filter);
    if (!result.error.isEmpty()) {
        ShowMessageBox(dialogs_, texts_.text(log_text::kDeleteFailed).arg(result.error),
                       MessageKind::Error);
        return;
    }
    // The grid must not go on showing records that are gone.
    model_->setRecords({});
    status_->setText(CountText(texts_.text(kDeleted), result.removed).arg(result.kept));
}

QString ArchiveWindow::statusText() const { return status_->text(); }

}  // namespace talvo::monitor
