#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace talvo {
class Dialogs;
}

namespace talvo::tabrix {

class TabrixTexts;

// The tools window: a database folder and Update structure, enabled while
// the folder holds a customer table.
class TfrmTools final : public QDialog {
    Q_OBJECT
public:
    TfrmTools(QString dataRoot, const QString& startFolder, Dialogs& dialogs,
              const TabrixTexts& texts, QWidget* parent = nullptr);
    QLineEdit* folderEdit() const { return folder_; }
    QPushButton* updateButton() const { return update_; }
    void onUpdate();

private:
    void refreshButtons();

    QString dataRoot_;
    Dialogs& dialogs_;
    const TabrixTexts& texts_;
    QLineEdit* folder_;
    QPushButton* update_;
};

}  // namespace talvo::tabrix
