#pragma once

#include "common/helpers/PrintSettings.h"
#include "common/platform/Dialogs.h"
#include "monitor/ui/logic/MonitorTexts.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace talvo::monitor {

// The archive printout's set-up `TImpStamp`: the owner's four lines and
// logo, kept in section `Stampa` of TalvoState.INI. OK writes them (and
// says so when it could not); Cancel writes nothing.
class PrintSetupDialog final : public QDialog {
    Q_OBJECT
public:
    PrintSetupDialog(const MonitorTexts& texts, QString programFolder, Dialogs& dialogs,
                     QWidget* parent = nullptr);

    // Reads the stored values back and loads the logo.
    void load();
    // Takes every caption from the language again.
    void retranslate();

    [[nodiscard]] QLineEdit* lineEdit(int line) const { return edits_.at(line); }
    [[nodiscard]] QLabel* picture() const { return picture_; }
    [[nodiscard]] const QString& picturePath() const { return picturePath_; }
    [[nodiscard]] QPushButton* pictureButton() const { return pictureButton_; }
    [[nodiscard]] QPushButton* okButton() const { return ok_; }
    [[nodiscard]] QPushButton* cancelButton() const { return cancel_; }

    // How the picture file is chosen; by default the open-file dialog.
    std::function<QString()> choosePictureFile;

public slots:
    void onPictureClicked();

private:
    // Shows `path`; a picture that does not load is forgotten.
    void showPicture(const QString& path);
    void onOkClicked();

    const MonitorTexts& texts_;
    QString programFolder_;
    Dialogs& dialogs_;
    std::array<QLineEdit*, 4> edits_{};
    std::array<QLabel*, 4> labels_{};
    QLabel* picture_ = nullptr;
    QString picturePath_;
    QPushButton* pictureButton_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace talvo::monitor
