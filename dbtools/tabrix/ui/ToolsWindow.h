#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace talvo {
class Dialogs;
class ProgressSink;
}  // namespace talvo

namespace talvo::tabrix {

class TabrixTexts;

// The tools window: a database folder, Update structure and Reindex, both
// enabled while the folder holds a customer table.
class ToolsWindow final : public QDialog {
    Q_OBJECT
public:
    ToolsWindow(QString dataRoot, const QString& startFolder, Dialogs& dialogs,
                const TabrixTexts& texts, ProgressSink* progress = nullptr,
                QWidget* parent = nullptr);
    QLineEdit* folderEdit() const { return folder_; }
    QPushButton* updateButton() const { return update_; }
    QPushButton* reindexButton() const { return reindex_; }
    void onUpdate();
    void onReindex();

private:
    void refreshButtons();

    QString dataRoot_;
    Dialogs& dialogs_;
    const TabrixTexts& texts_;
    ProgressSink* progress_;
    QLineEdit* folder_;
    QPushButton* update_;
    QPushButton* reindex_;
};

}  // namespace talvo::tabrix
