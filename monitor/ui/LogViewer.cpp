#include "monitor/ui/LogViewer.h"

#include "common/helpers/MessageBox.h"
#include "common/monitor/archive/ArchiveFile.h"
#include "monitor/ui/logic/LogWindowTexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace talvo::monitor {

namespace {

constexpr int kLogColumnWidths[] = {26, 136, 247, 270};

// The slot that serves `panel`, if the panel has a port.
const PollSlot* SlotOf(const Poller& poller, int panel) {
    for (int k = 0; k < kPortCount; ++k)
        if (poller.slot(k).panel == panel) return &poller.slot(k);
    return nullptr;
}

// The port cannot be opened: the read the engine was asked for cannot
// begin, so nothing will come.
bool PortRefused(const PollSlot* slot) {
    if (slot == nullptr) return true;
    switch (slot->condition) {
        case PortCondition::Unplugged:
        case PortCondition::PortBusy:
        case PortCondition::NoPermission:
        case PortCondition::CannotOpen:
        case PortCondition::NoRs485Mode:
            return slot->state == PortState::Open;
        default:
            return false;
    }
}

}  // namespace

LogViewer::LogViewer(const MonitorState& state, Poller& poller, const MonitorTexts& texts,
                     QString programFolder, Dialogs& dialogs, const Clock& clock, QWidget* parent)
    : QDialog(parent),
      state_(state),
      poller_(poller),
      texts_(texts),
      programFolder_(std::move(programFolder)),
      dialogs_(dialogs),
      clock_(clock) {
    using namespace log_text;
    setObjectName(QStringLiteral("TLogShow"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    grid_ = new QTableWidget(0, 4);
    grid_->setObjectName(QStringLiteral("StringAlignGrid1"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    for (int column = 0; column < 4; ++column)
        grid_->setColumnWidth(column, kLogColumnWidths[column]);
    grid_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grid_, 1);
    note_ = new QLabel;
    note_->setWordWrap(true);
    note_->hide();
    layout->addWidget(note_);
    auto* buttons = new QHBoxLayout;
    gauge_ = new QProgressBar;
    gauge_->setObjectName(QStringLiteral("Gauge1"));
    gauge_->setRange(0, kRingPositions);
    gauge_->setFormat(QStringLiteral("%v / %m"));
    buttons->addWidget(gauge_, 1);
    archive_ = new QPushButton;
    archive_->setObjectName(QStringLiteral("BitBtn2"));
    connect(archive_, &QPushButton::clicked, this, &LogViewer::archiveRows);
    buttons->addWidget(archive_);
    close_ = new QPushButton;
    close_->setObjectName(QStringLiteral("BitBtn1"));
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close_);
    layout->addLayout(buttons);
    resize(760, 520);
    retranslate();
}

void LogViewer::retranslate() {
    using namespace log_text;
    setWindowTitle(texts_.text(kViewerCaption, QStringLiteral("Event log")));
    QStringList headings;
    for (int column = 0; column < 4; ++column)
        headings.append(texts_.text(kFirstViewerHeading + column));
    grid_->setHorizontalHeaderLabels(headings);
    archive_->setText(texts_.text(kArchiveRows, QStringLiteral("Archive")));
    close_->setText(texts_.text(kClose, QStringLiteral("Close")));
}

void LogViewer::startReading(int panel) {
    panel_ = panel;
    rows_.clear();
    grid_->setRowCount(0);
    note_->clear();
    note_->hide();
    gauge_->setValue(0);
    gauge_->show();
    archive_->setEnabled(false);
    archive_->show();
    reading_ = panel >= 0;
    if (reading_) poller_.requestForegroundRead(panel);
    show();
    raise();
}

void LogViewer::feed() {
    if (!reading_) return;
    const auto panel = static_cast<std::size_t>(panel_);
    if (const auto record = poller_.takeShownRecord(panel_)) {
        if (rows_.add(panel_, record->bytes, state_.panels[panel], texts_.table()))
            addRow(rows_.rows().back());
    }
    const LogCursor& cursor = poller_.cursor(panel_);
    // Once every position is read the cursor is back at its end, which the
    // gauge's count would take for none.
    if (cursor.fgComplete)
        gauge_->setValue(kRingPositions);
    else if (cursor.fgNext != kUnknownIndex)
        gauge_->setValue(ViewerGaugeValue(cursor.fgNext, cursor.fgEnd));
    if (cursor.fgState == ForegroundRead::Idle)
        endReading(cursor.fgComplete);
    else if (cursor.fgState == ForegroundRead::Requested && PortRefused(SlotOf(poller_, panel_)))
        endReading(false);
}

void LogViewer::addRow(const ViewerRow& row) {
    const int at = grid_->rowCount();
    grid_->insertRow(at);
    const QStringList cells{QString::number(row.number), row.time, row.event, row.detail};
    for (int column = 0; column < cells.size(); ++column)
        grid_->setItem(at, column, new QTableWidgetItem(cells.at(column)));
}

void LogViewer::endReading(bool complete) {
    reading_ = false;
    gauge_->hide();
    const auto read = static_cast<qint64>(rows_.rows().size());
    if (!complete) {
        // The panel stopped answering: what was read stays, and may be
        // archived, but the operator must know the log is not whole.
        poller_.endForegroundRead(panel_);
        note_->setText(CountText(texts_.text(log_text::kReadEndedEarly), read));
        note_->show();
    } else if (read == 0) {
        note_->setText(texts_.text(log_text::kLogEmpty));
        note_->setVisible(!note_->text().isEmpty());
    }
    // Nothing read is nothing to archive: the button is not offered.
    archive_->setEnabled(read > 0);
    archive_->setVisible(read > 0);
}

void LogViewer::archiveRows() {
    if (panel_ < 0) return;
    const ViewerArchiveResult result = ArchiveViewerRows(
        ArchiveFile::inProgramFolder(programFolder_), panel_, rows_.rows(), clock_);
    if (!result.error.isEmpty()) {
        ShowMessageBox(dialogs_, texts_.text(log_text::kArchiveFailed).arg(result.error),
                       MessageKind::Error);
        return;
    }
    note_->setText(CountText(texts_.text(log_text::kArchivedCount), result.appended));
    note_->show();
    if (result.appended > 0) emit rowsArchived();
}

QString LogViewer::noteText() const { return note_->isHidden() ? QString() : note_->text(); }

void LogViewer::done(int result) {
    if (panel_ >= 0) poller_.endForegroundRead(panel_);
    reading_ = false;
    QDialog::done(result);
}

}  // namespace talvo::monitor
