#pragma once

#include "common/monitor/MonitorState.h"
#include "common/platform/Dialogs.h"
#include "monitor/ui/logic/MonitorTexts.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace talvo::monitor {

// The description editor (`TStrEditForm`) of one panel: its 40
// descriptions, and per event the operator's procedure and who is mailed.
// It edits copies; OK stores them all, Cancel none.
class DescriptionEditor : public QDialog {
    Q_OBJECT
public:
    DescriptionEditor(MonitorState& state, int panel, const MonitorTexts& texts, Dialogs& dialogs,
                      QWidget* parent = nullptr);

    // Imports a `*.talvo` file into the grid, naming the lines it skipped.
    // Returns false when the file cannot be read.
    bool importFile(const QString& path);

    [[nodiscard]] QTabWidget* pages() const { return pages_; }
    [[nodiscard]] QTableWidget* grid() const { return grid_; }
    [[nodiscard]] QListWidget* events() const { return events_; }
    [[nodiscard]] QPlainTextEdit* procedure() const { return memo_; }
    [[nodiscard]] QCheckBox* mailBox(int destination) const {
        return mail_.at(static_cast<std::size_t>(destination));
    }
    [[nodiscard]] QPushButton* importButton() const { return import_; }

    void accept() override;

private:
    void onEventChosen(int row);
    void storeEvent(int row);
    void onImportClicked();

    MonitorState& state_;
    int panel_;
    const MonitorTexts& texts_;
    Dialogs& dialogs_;
    QStringList procedures_;
    MailFlags mailFlags_;
    int selected_ = -1;

    QTabWidget* pages_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QListWidget* events_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    std::array<QCheckBox*, kDestinationCount> mail_{};
    QPushButton* import_ = nullptr;
};

}  // namespace talvo::monitor
