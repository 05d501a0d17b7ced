#pragma once

#include "common/monitor/MonitorState.h"
#include "common/monitor/archive/LogViewerRows.h"
#include "common/monitor/poll/Poller.h"
#include "common/platform/Dialogs.h"
#include "monitor/ui/logic/MonitorTexts.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace talvo::monitor {

// The log viewer `TLogShow`: reads the chosen panel's whole event ring
// through the polling engine, shows each event as it arrives with a gauge
// of the ring positions asked for, and archives the rows it shows. It is
// modal without a loop of its own: the polling timer feeds it.
class LogViewer final : public QDialog {
    Q_OBJECT
public:
    LogViewer(const MonitorState& state, Poller& poller, const MonitorTexts& texts,
              QString programFolder, Dialogs& dialogs, const Clock& clock,
              QWidget* parent = nullptr);

    // Empties the grid, asks the engine for `panel`'s ring and shows the
    // viewer.
    void startReading(int panel);
    // The end of a polling tick: the record the engine has ready, the gauge,
    // and the end of the read.
    void feed();
    // Appends the rows shown that the archive lacks.
    void archiveRows();
    // Takes the caption, headings and buttons from the language again.
    void retranslate();

    [[nodiscard]] bool reading() const { return reading_; }
    [[nodiscard]] int panel() const { return panel_; }
    [[nodiscard]] const LogViewerRows& rows() const { return rows_; }
    [[nodiscard]] QTableWidget* grid() const { return grid_; }
    [[nodiscard]] QProgressBar* gauge() const { return gauge_; }
    [[nodiscard]] QPushButton* archiveButton() const { return archive_; }
    [[nodiscard]] QPushButton* closeButton() const { return close_; }
    [[nodiscard]] QString noteText() const;

    void done(int result) override;

signals:
    // Rows were appended to the archive.
    void rowsArchived();

private:
    void addRow(const ViewerRow& row);
    void endReading(bool complete);

    const MonitorState& state_;
    Poller& poller_;
    const MonitorTexts& texts_;
    QString programFolder_;
    Dialogs& dialogs_;
    const Clock& clock_;  // tells future-dated archive records apart
    int panel_ = -1;
    bool reading_ = false;
    LogViewerRows rows_;
    QTableWidget* grid_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* archive_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace talvo::monitor
