#pragma once

#include "common/monitor/MonitorState.h"
#include "common/monitor/archive/ArchiveCriteria.h"
#include "common/platform/Clock.h"
#include "common/platform/Dialogs.h"
#include "common/widgets/ReportPreview.h"
#include "monitor/ui/logic/MonitorTexts.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;
class QTableView;

namespace talvo::monitor {

class ArchiveResultModel;

// The archive window `TGestLog`: ticked criteria (panel, from, to) select
// records of Data\Logger.Dat; the result is shown, printed, or deleted with
// exactly the same criteria.
class ArchiveWindow final : public QWidget {
    Q_OBJECT
public:
    ArchiveWindow(const MonitorState& state, const MonitorTexts& texts, QString programFolder,
                  Clock& clock, Dialogs& dialogs, QWidget* parent = nullptr);
    ~ArchiveWindow() override;

    // The criteria as the controls hold them now.
    [[nodiscard]] ArchiveCriteria criteria() const;

    // Makes the archive when missing and lists the panels it holds.
    void refreshPanels();
    void query();
    void print();
    // Asks first, naming how many records go, with No the default.
    void deleteRecords();
    // Takes every caption from the language again.
    void retranslate();

    [[nodiscard]] QCheckBox* panelTick() const { return panelTick_; }
    [[nodiscard]] QCheckBox* fromTick() const { return fromTick_; }
    [[nodiscard]] QCheckBox* toTick() const { return toTick_; }
    [[nodiscard]] QComboBox* panelList() const { return panelList_; }
    [[nodiscard]] QDateTimeEdit* fromEdit() const { return fromEdit_; }
    [[nodiscard]] QDateTimeEdit* toEdit() const { return toEdit_; }
    [[nodiscard]] QPushButton* queryButton() const { return queryButton_; }
    [[nodiscard]] QPushButton* printButton() const { return printButton_; }
    [[nodiscard]] QPushButton* deleteButton() const { return deleteButton_; }
    [[nodiscard]] QPushButton* closeButton() const { return closeButton_; }
    [[nodiscard]] QTableView* resultView() const { return view_; }
    [[nodiscard]] const ArchiveResultModel& result() const { return *model_; }
    [[nodiscard]] QString statusText() const;
    // The preview of the last print, while it is open.
    [[nodiscard]] ReportPreview* preview() const { return preview_; }

    // How the printer is chosen before the preview; by default the printer
    // dialog. False: the user cancelled.
    std::function<bool(QPrinter& printer)> choosePrinter;
    // How the preview's PDF file is named; unset: the preview's save-file
    // dialog. Empty: the user cancelled. A name without ".pdf" gets it.
    std::function<QString()> choosePdfFile;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const MonitorState& state_;
    const MonitorTexts& texts_;
    QString programFolder_;
    Clock& clock_;
    Dialogs& dialogs_;
    ArchiveResultModel* model_ = nullptr;
    QCheckBox* panelTick_ = nullptr;
    QCheckBox* fromTick_ = nullptr;
    QCheckBox* toTick_ = nullptr;
    QComboBox* panelList_ = nullptr;
    QDateTimeEdit* fromEdit_ = nullptr;
    QDateTimeEdit* toEdit_ = nullptr;
    QPushButton* queryButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QGroupBox* criteriaBox_ = nullptr;
    QTableView* view_ = nullptr;
    QLabel* status_ = nullptr;
    QPointer<ReportPreview> preview_;
};

}  // namespace talvo::monitor
