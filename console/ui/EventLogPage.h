#pragma once

#include "common/platform/Dialogs.h"
#include "common/report/PagedReport.h"
#include "console/log/LogLines.h"
#include "console/log/LoggedEvent.h"
#include "console/ui/PrintPreview.h"
#include "console/ui/logic/ConfigTransfer.h"
#include "console/ui/logic/UnsavedWork.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QTableWidget;

namespace talvo::console {

class ConsoleSession;
class DeleteDaysDialog;

// The event log page: the events of the working image (read from the panel
// through the session) or the customer's stored events. Each grid row keeps
// its event, and saving stores those values, never the grid's text.
class EventLogPage final : public QWidget, public UnsavedWork {
    Q_OBJECT
public:
    EventLogPage(ConsoleSession& session, Dialogs& dialogs, ConfigTransfer* transfer,
                 std::function<void()> openHelp = {}, ReportShower showReport = {},
                 QWidget* parent = nullptr);
    ~EventLogPage() override;

    [[nodiscard]] QTableWidget* grid() const { return sg_; }
    [[nodiscard]] const std::vector<LoggedEvent>& events() const { return events_; }
    [[nodiscard]] QAction* readAction() const { return actRead_; }
    [[nodiscard]] QAction* loadAction() const { return actLoad_; }
    [[nodiscard]] QAction* saveAction() const { return actSave_; }
    [[nodiscard]] QAction* deleteAction() const { return actDelete_; }
    [[nodiscard]] QAction* printAction() const { return actPrint_; }

    void onReadClicked();
    void onLoadClicked();
    void onSaveClicked();
    void onDeleteClicked();
    // Events read from the panel and not yet stored for a stored customer.
    [[nodiscard]] bool hasUnsavedWork() const override;
    bool saveWork() override { return save(); }
    // The word the last operation ended with (also in the status bar).
    [[nodiscard]] const QString& lastWord() const { return lastWord_; }
    // Runs the delete dialog; empty: modal.
    void setDeleteRunner(std::function<void(class DeleteDaysDialog&)> runner) {
        runDelete_ = std::move(runner);
    }
    // The printout of the grid's rows, of those of `days` only when given.
    [[nodiscard]] report::PagedReport printout(const std::optional<DayRange>& days = {}) const;

private:
    void createControls();
    void applyTexts();
    void showEvents(std::vector<LoggedEvent> events, TimeShown time);
    void showImageEvents();
    void onPrintClicked();
    bool save();
    void say(const QString& word);
    [[nodiscard]] int customer() const;
    [[nodiscard]] QString text(int number) const;

    ConsoleSession& session_;
    Dialogs& dialogs_;
    ConfigTransfer* transfer_;
    std::function<void()> openHelp_;
    ReportShower showReport_;
    std::vector<LoggedEvent> events_;
    std::vector<LogLine> lines_;
    bool unstored_ = false;
    QString lastWord_;
    std::function<void(DeleteDaysDialog&)> runDelete_;

    QTableWidget* sg_ = nullptr;
    QAction* actRead_ = nullptr;
    QAction* actLoad_ = nullptr;
    QAction* actSave_ = nullptr;
    QAction* actDelete_ = nullptr;
    QAction* actPrint_ = nullptr;
    QAction* actHelp_ = nullptr;
};

}  // namespace talvo::console
