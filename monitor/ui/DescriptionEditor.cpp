#include "monitor/ui/DescriptionEditor.h"

#include "monitor/ui/logic/SlotIndex.h"

#include "common/helpers/MessageBox.h"
#include "common/monitor/MonitorText.h"
#include "common/platform/TextFile.h"
#include "monitor/ui/logic/AlertContent.h"
#include "monitor/ui/logic/DescriptionLogic.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace talvo::monitor {

DescriptionEditor::DescriptionEditor(MonitorState& state, int panel, const MonitorTexts& texts,
                                     Dialogs& dialogs, QWidget* parent)
    : QDialog(parent),
      state_(state),
      panel_(std::clamp(panel, 0, kPanelCount - 1)),
      texts_(texts),
      dialogs_(dialogs),
      procedures_(state.procedures),
      mailFlags_(state.mailFlags) {
    setObjectName(QStringLiteral("TStrEditForm"));
    setModal(true);
    const QString name = state_.panels[At(panel_)].Name;
    setWindowTitle(texts_.text(kPanelDescriptionsText, QStringLiteral("Panel descriptions")) +
                   (name.isEmpty() ? QString() : QStringLiteral(":  ") + name));
    auto* layout = new QVBoxLayout(this);
    pages_ = new QTabWidget;
    pages_->setTabPosition(QTabWidget::West);

    auto* first = new QWidget;
    auto* firstLayout = new QVBoxLayout(first);
    grid_ = new QTableWidget(kDescriptionRows, 2);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->setHorizontalHeaderLabels(
        {texts_.text(kItemColumnText, QStringLiteral("Item")),
         texts_.text(kDescriptionColumnText, QStringLiteral("Description"))});
    grid_->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: #666666; color: #cccccc; "
                       "font-weight: bold; font-size: 12pt; }"));
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(24);
    grid_->setColumnWidth(0, 177);
    grid_->setColumnWidth(1, 182);
    grid_->horizontalHeader()->setStretchLastSection(true);
    const Descriptions descriptions = DescriptionsOf(state_.panels[At(panel_)]);
    for (int row = 0; row < kDescriptionRows; ++row) {
        auto* item = new QTableWidgetItem(DescriptionRowName(texts_, row));
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        grid_->setItem(row, 0, item);
        grid_->setItem(row, 1, new QTableWidgetItem(descriptions[At(row)]));
    }
    firstLayout->addWidget(grid_);
    import_ = new QPushButton(texts_.text(kImportText, QStringLiteral("Import...")));
    import_->setObjectName(QStringLiteral("BitBtn2"));
    connect(import_, &QPushButton::clicked, this, &DescriptionEditor::onImportClicked);
    firstLayout->addWidget(import_, 0, Qt::AlignLeft);
    pages_->addTab(first, texts_.text(kDescriptionsTabText, QStringLiteral("Descriptions")));

    auto* second = new QWidget;
    auto* secondLayout = new QHBoxLayout(second);
    auto* list = new QVBoxLayout;
    list->addWidget(new QLabel(texts_.text(kEventText, QStringLiteral("Event"))));
    events_ = new QListWidget;
    events_->setObjectName(QStringLiteral("ListBox1"));
    for (int e = 0; e < kEventCount; ++e) events_->addItem(EventName(texts_, e));
    connect(events_, &QListWidget::currentRowChanged, this, &DescriptionEditor::onEventChosen);
    list->addWidget(events_);
    secondLayout->addLayout(list, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(texts_.text(kProcedureText, QStringLiteral("Procedure"))));
    memo_ = new QPlainTextEdit;
    memo_->setObjectName(QStringLiteral("Memo1"));
    right->addWidget(memo_, 1);
    auto* mail = new QGroupBox(texts_.text(kSendByMailToText, QStringLiteral("Send by e-mail to")));
    auto* mailLayout = new QVBoxLayout(mail);
    for (int k = 0; k < kDestinationCount; ++k) {
        const QString address = state_.flags.Destination[At(k)];
        auto* box = new QCheckBox(address.isEmpty() ? QStringLiteral("%1").arg(k + 1) : address);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(k + 1));
        // A recipient without an address gets no mail: it cannot be ticked.
        box->setEnabled(!address.trimmed().isEmpty());
        mailLayout->addWidget(box);
        mail_[At(k)] = box;
    }
    right->addWidget(mail);
    secondLayout->addLayout(right, 2);
    pages_->addTab(second, texts_.text(kProceduresTabText, QStringLiteral("Procedures")));
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        if (page != 1 || selected_ >= 0) return;
        // The list may already show a current row that was never loaded.
        if (events_->currentRow() < 0)
            events_->setCurrentRow(0);
        else
            onEventChosen(events_->currentRow());
    });
    layout->addWidget(pages_);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(texts_.text(kOkText, QStringLiteral("OK")),
                                         QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    QPushButton* cancel = buttons->addButton(texts_.text(kCancelText, QStringLiteral("Cancel")),
                                             QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("BitBtn3"));
    connect(buttons, &QDialogButtonBox::accepted, this, &DescriptionEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DescriptionEditor::reject);
    layout->addWidget(buttons);
    resize(640, 720);
}

void DescriptionEditor::onEventChosen(int row) {
    if (selected_ >= 0) storeEvent(selected_);
    selected_ = row;
    if (row < 0) return;
    const QString key = ProcedureKey(panel_, row);
    memo_->setPlainText(
        FindProcedure(procedures_, key).value_or(QStringList{}).join(QLatin1Char('\n')));
    for (int k = 0; k < kDestinationCount; ++k)
        mail_[At(k)]->setChecked(mail_[At(k)]->isEnabled() && mailFlags_.sends(panel_, row, k));
}

void DescriptionEditor::storeEvent(int row) {
    const QString text = memo_->toPlainText();
    const QStringList lines = text.isEmpty() ? QStringList{} : text.split(QLatin1Char('\n'));
    const QString key = ProcedureKey(panel_, row);
    // An event without a procedure keeps no empty block.
    if (lines.isEmpty())
        RemoveProcedureBlocks(procedures_, key);
    else
        StoreProcedure(procedures_, key, lines);
    // A recipient without an address keeps its flags for when it gets one.
    for (int k = 0; k < kDestinationCount; ++k)
        if (mail_[At(k)]->isEnabled()) mailFlags_.set(panel_, row, k, mail_[At(k)]->isChecked());
}

bool DescriptionEditor::importFile(const QString& path) {
    QString error;
    const std::optional<QStringList> lines = ReadTextLines(path, &error);
    if (!lines) {
        ShowMessageBox(dialogs_,
                       texts_.text(kFileUnreadableText, QStringLiteral("%1 cannot be read: %2"))
                           .arg(path, error),
                       MessageKind::Error);
        return false;
    }
    const DescriptionImport import = ParseDescriptionFile(*lines);
    for (const auto& [row, description] : import.rows) grid_->item(row, 1)->setText(description);
    if (!import.badLines.empty()) {
        QStringList numbers;
        for (const int line : import.badLines) numbers.append(QString::number(line));
        ShowMessageBox(
            dialogs_,
            texts_.text(kLinesNotImportedText, QStringLiteral("Lines of %1 not imported: %2"))
                .arg(QFileInfo(path).fileName(), numbers.join(QStringLiteral(", "))),
            MessageKind::Warning);
    }
    return true;
}

void DescriptionEditor::onImportClicked() {
    const QString path = QFileDialog::getOpenFileName(
        this, texts_.text(kImportText, QStringLiteral("Import")), QString(),
        texts_.text(kObjectDescriptionsText, QStringLiteral("Object descriptions")) +
            QStringLiteral(" (*.talvo)"));
    if (!path.isEmpty()) importFile(path);
}

void DescriptionEditor::accept() {
    if (selected_ >= 0) storeEvent(selected_);
    Descriptions descriptions;
    for (int row = 0; row < kDescriptionRows; ++row)
        descriptions[At(row)] = grid_->item(row, 1)->text();
    MonitoredPanel& panel = state_.panels[At(panel_)];
    const MonitoredPanel before = panel;
    StoreDescriptions(panel, descriptions);
    if (panel != before || state_.procedures != procedures_ || !(state_.mailFlags == mailFlags_))
        state_.flags.Dirty = 1;
    state_.procedures = procedures_;
    state_.mailFlags = mailFlags_;
    pages_->setCurrentIndex(0);
    QDialog::accept();
}

}  // namespace talvo::monitor
