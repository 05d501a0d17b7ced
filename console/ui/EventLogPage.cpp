#include "console/ui/EventLogPage.h"

#include "common/db/DatabaseError.h"
#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"
#include "common/widgets/WaitCursor.h"
#include "console/log/EventLogStore.h"
#include "console/ui/DeleteDaysDialog.h"
#include "console/ui/EventLogPrintDialog.h"
#include "console/ui/PageOperation.h"
#include "console/ui/logic/ConsoleSession.h"

#include <QAction>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace talvo::console {

namespace {

enum Column { kNumberColumn, kDateColumn, kTimeColumn, kEventColumn, kColumnCount };

// Widths in report units: together with the gaps they fill an A4 portrait page.
constexpr int kPrintWidths[kColumnCount] = {50, 90, 70, 460};

}  // namespace

EventLogPage::EventLogPage(ConsoleSession& session, Dialogs& dialogs, ConfigTransfer* transfer,
                           std::function<void()> openHelp, ReportShower showReport, QWidget* parent)
    : QWidget(parent),
      session_(session),
      dialogs_(dialogs),
      transfer_(transfer),
      openHelp_(std::move(openHelp)),
      showReport_(std::move(showReport)) {
    setObjectName(QStringLiteral("TfrmLogger"));
    createControls();
    applyTexts();
    showImageEvents();
}

EventLogPage::~EventLogPage() {
    // The children go after this object's members: none may call back.
    for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
}

void EventLogPage::createControls() {
    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("tbLogger"));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto add = [&](QStyle::StandardPixmap icon, void (EventLogPage::*slot)()) {
        QAction* action = tools->addAction(style()->standardIcon(icon), QString());
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    actRead_ = add(QStyle::SP_ArrowDown, &EventLogPage::onReadClicked);
    actLoad_ = add(QStyle::SP_DialogOpenButton, &EventLogPage::onLoadClicked);
    actSave_ = add(QStyle::SP_DialogSaveButton, &EventLogPage::onSaveClicked);
    actDelete_ = add(QStyle::SP_TrashIcon, &EventLogPage::onDeleteClicked);
    actPrint_ = add(QStyle::SP_FileIcon, &EventLogPage::onPrintClicked);
    actHelp_ = tools->addAction(style()->standardIcon(QStyle::SP_MessageBoxQuestion), QString());
    connect(actHelp_, &QAction::triggered, this, [this] {
        if (openHelp_) openHelp_();
    });
    actRead_->setEnabled(transfer_ != nullptr);
    actHelp_->setEnabled(static_cast<bool>(openHelp_));
    // Stored events belong to a stored customer.
    const bool stored = customer() > 0;
    actLoad_->setEnabled(stored);
    actSave_->setEnabled(stored);
    actDelete_->setEnabled(stored);

    sg_ = new QTableWidget(0, kColumnCount, this);
    sg_->setObjectName(QStringLiteral("sgLogger"));
    sg_->verticalHeader()->hide();
    sg_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg_->setColumnWidth(kNumberColumn, 50);
    sg_->setColumnWidth(kDateColumn, 100);
    sg_->setColumnWidth(kTimeColumn, 80);
    sg_->horizontalHeader()->setSectionResizeMode(kEventColumn, QHeaderView::Stretch);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(sg_);
}

void EventLogPage::applyTexts() {
    actRead_->setText(text(i18n::kReadText));
    actLoad_->setText(text(i18n::kLoadFromDatabaseText));
    actSave_->setText(text(i18n::kSaveLinesText));
    actDelete_->setText(text(i18n::kDeleteLinesText));
    actPrint_->setText(text(i18n::kPrintLinesText));
    actHelp_->setText(text(i18n::kHelpText));
    sg_->setHorizontalHeaderLabels({text(i18n::kNumberColumnText), text(i18n::kDateColumnText),
                                    text(i18n::kTimeColumnText), text(i18n::kEventColumnText)});
}

int EventLogPage::customer() const { return session_.cliente().SerialCli; }

QString EventLogPage::text(int number) const { return session_.text(number); }

void EventLogPage::showEvents(std::vector<LoggedEvent> events, TimeShown time) {
    events_ = std::move(events);
    lines_ = LogLines(events_, time, [this](int number) { return text(number); });
    sg_->setUpdatesEnabled(false);
    sg_->setRowCount(static_cast<int>(lines_.size()));
    for (int row = 0; row < static_cast<int>(lines_.size()); ++row) {
        const LogLine& line = lines_[static_cast<std::size_t>(row)];
        const QString cells[kColumnCount] = {line.number, line.date, line.time, line.event};
        for (int column = 0; column < kColumnCount; ++column)
            sg_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    sg_->setUpdatesEnabled(true);
}

void EventLogPage::showImageEvents() {
    showEvents(EventsOfImage(session_.working().Eventi, session_.cliente().Rel_firmware),
               TimeShown::Minutes);
}

void EventLogPage::onReadClicked() {
    if (transfer_ == nullptr) return;
    // The session refuses while another panel operation runs.
    if (!session_.readEventLog(*transfer_)) {
        say(text(i18n::kOperationFailedText).arg(text(i18n::kEventLogTitleText)));
        return;
    }
    showImageEvents();
    unstored_ = !events_.empty();
    say(text(i18n::kEventsReadCountText).arg(events_.size()));
}

bool EventLogPage::hasUnsavedWork() const {
    return unstored_ && customer() > 0 && !events_.empty();
}

void EventLogPage::say(const QString& word) {
    lastWord_ = word;
    SayInStatusBar(*this, word);
}

void EventLogPage::onLoadClicked() {
    if (customer() <= 0) return;
    const WaitCursor wait;
    try {
        std::vector<LoggedEvent> stored =
            EventLogStore(session_.state().settings.DataPath).load(customer());
        if (!stored.empty()) {
            showEvents(std::move(stored), TimeShown::Seconds);
            unstored_ = false;
        }
    } catch (const db::DatabaseError& e) {
        ShowMessageBox(dialogs_, QString::fromLocal8Bit(e.what()), MessageKind::Error);
    }
}

void EventLogPage::onSaveClicked() { save(); }

bool EventLogPage::save() {
    if (customer() <= 0) return false;
    const WaitCursor wait;
    int added = 0;
    try {
        added = EventLogStore(session_.state().settings.DataPath).appendNewer(customer(), events_);
    } catch (const db::DatabaseError& e) {
        ShowMessageBox(dialogs_, QString::fromLocal8Bit(e.what()), MessageKind::Error);
        return false;
    }
    unstored_ = false;
    const auto already = static_cast<int>(events_.size()) - added;
    say(added == 0 ? text(i18n::kNothingNewToStoreText)
                   : text(i18n::kEventsSavedCountText).arg(added).arg(already));
    return true;
}

void EventLogPage::onDeleteClicked() {
    if (customer() <= 0) return;
    const QString dataPath = session_.state().settings.DataPath;
    const int serialCli = customer();
    DeleteDaysStore store{[dataPath, serialCli](QDate from, QDate to) {
                              return EventLogStore(dataPath).countDays(serialCli, from, to);
                          },
                          [dataPath, serialCli](QDate from, QDate to) {
                              return EventLogStore(dataPath).removeDays(serialCli, from, to);
                          }};
    DeleteDaysDialog dialog(
        session_.state().texts, dialogs_, session_.clock().currentDateTime().date(),
        i18n::kDeleteEventsCaptionText,
        {i18n::kAskDeleteEventsText, i18n::kEventsDeletedCountText, i18n::kNoEventsInRangeText},
        std::move(store), this);
    if (runDelete_)
        runDelete_(dialog);
    else
        dialog.exec();
    if (dialog.result() != QDialog::Accepted || !dialog.outcome().removed) return;
    // The grid shows what is left: the stored events again, or the panel's
    // events as read (a delete touches only the table).
    if (unstored_) {
        showImageEvents();
    } else {
        try {
            showEvents(EventLogStore(dataPath).load(serialCli), TimeShown::Seconds);
        } catch (const db::DatabaseError& e) {
            ShowMessageBox(dialogs_, QString::fromLocal8Bit(e.what()), MessageKind::Error);
        }
    }
    say(dialog.outcome().word);
}

report::PagedReport EventLogPage::printout(const std::optional<DayRange>& days) const {
    const auto lookup = [this](int number) { return text(number); };
    report::TableRecords table;
    table.title = text(i18n::kEventLogTitleText);
    const int headings[kColumnCount] = {i18n::kNumberColumnText, i18n::kDateColumnText,
                                        i18n::kTimeColumnText, i18n::kEventColumnText};
    for (int column = 0; column < kColumnCount; ++column)
        table.columns.push_back({text(headings[column]), kPrintWidths[column]});
    const std::vector<LogLine> printed = LinesOfDays(events_, lines_, days);
    table.lines.reserve(printed.size());
    for (const LogLine& line : printed)
        table.lines.push_back({line.number, line.date, line.time, line.event});
    return PortraitTablePrintout(table, session_.cliente(), session_.state().settings.printHeader,
                                 session_.clock().currentDateTime(), lookup);
}

void EventLogPage::onPrintClicked() {
    const QDate today = session_.clock().currentDateTime().date();
    EventLogPrintDialog setup(session_.state().texts,
                              events_.empty() ? today : events_.front().when.date(),
                              events_.empty() ? today : events_.back().when.date(), this);
    if (setup.exec() != QDialog::Accepted) return;
    ShowReport(
        printout(setup.days()), showReport_, [this](int number) { return text(number); }, dialogs_,
        this);
}

}  // namespace talvo::console
