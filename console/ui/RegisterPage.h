#pragma once

#include "common/platform/Dialogs.h"
#include "common/report/PagedReport.h"
#include "console/log/MaintenanceRegister.h"
#include "console/ui/PrintPreview.h"
#include "console/ui/logic/UnsavedWork.h"

#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QTableWidget;

namespace talvo::console {

class ConsoleSession;
class DeleteDaysDialog;

// Runs the delete dialog; empty: modal.
using DeleteDialogRunner = std::function<void(DeleteDaysDialog&)>;

// The maintenance register pages, twins by kind: TfrmIspezioni (inspections,
// delete dialog TfrmDeleteIsp) and TfrmOccasionale (occasional
// interventions, TfrmDeleteReg). An editable grid of dated lines stored
// whole; the grid is never thrown away behind the user's back: a save that
// is refused, a cancelled delete and a failed one all leave it as it was.
// Form TfrmRegister; its objectName is the form of the register shown
// (TfrmIspezioni, TfrmOccasionale).
class RegisterPage final : public QWidget, public UnsavedWork {
    Q_OBJECT
public:
    RegisterPage(RegisterKind kind, ConsoleSession& session, Dialogs& dialogs,
                 std::function<void()> openHelp = {}, ReportShower showReport = {},
                 DeleteDialogRunner runDelete = {}, QWidget* parent = nullptr);
    ~RegisterPage() override;

    [[nodiscard]] RegisterKind kind() const { return kind_; }
    [[nodiscard]] QTableWidget* grid() const { return hg_; }
    [[nodiscard]] QAction* saveAction() const { return actSave_; }
    [[nodiscard]] QAction* deleteAction() const { return actDelete_; }
    [[nodiscard]] QAction* printAction() const { return actPrint_; }
    // Edits not yet saved.
    [[nodiscard]] bool unsaved() const { return unsaved_; }
    void finishTyping() override { commitEditing(); }
    [[nodiscard]] bool hasUnsavedWork() const override { return unsaved_; }
    bool saveWork() override { return save(); }
    // The word the last operation ended with (also in the status bar).
    [[nodiscard]] const QString& lastWord() const { return lastWord_; }
    // The grid's rows as typed.
    [[nodiscard]] std::vector<RegisterRow> rows() const;

    void onSaveClicked();
    void onDeleteClicked();
    [[nodiscard]] report::PagedReport printout() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void applyTexts();
    void commitEditing();
    void say(const QString& word);
    void load();
    // True when the lines were stored.
    bool save();
    void showRows(const std::vector<RegisterRow>& rows);
    void addRow();
    void onPrintClicked();
    [[nodiscard]] int customer() const;
    [[nodiscard]] QString text(int number) const;

    RegisterKind kind_;
    ConsoleSession& session_;
    Dialogs& dialogs_;
    std::function<void()> openHelp_;
    ReportShower showReport_;
    DeleteDialogRunner runDelete_;
    bool filling_ = false;
    bool unsaved_ = false;
    QString lastWord_;

    QTableWidget* hg_ = nullptr;
    QAction* actSave_ = nullptr;
    QAction* actDelete_ = nullptr;
    QAction* actHelp_ = nullptr;
    QAction* actPrint_ = nullptr;
};

}  // namespace talvo::console
