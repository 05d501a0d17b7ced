#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/platform/Dialogs.h"
#include "console/core/ConsoleSettings.h"
#include "console/ui/logic/PrintSetupLogic.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace talvo::console {

// The open-file filter of the installer's picture: `label` (a text with %1)
// naming every picture format this machine's Qt reads ("*.bmp *.png ...").
[[nodiscard]] QString PictureFileFilter(const QString& label);

// Settings -> print set-up: the installer's four lines and picture that
// every printout carries. OK stores them (group 5); Cancel changes nothing.
class PrintSetupDialog final : public QDialog {
    Q_OBJECT
public:
    PrintSetupDialog(ConsoleSettings& settings, const i18n::LanguageTable& texts, Dialogs& dialogs,
                     QWidget* parent = nullptr);

    [[nodiscard]] QLineEdit* lineEdit(int line) const { return edits_.at(line); }
    [[nodiscard]] QLabel* picture() const { return picture_; }
    [[nodiscard]] QPushButton* okButton() const { return okButton_; }
    [[nodiscard]] QPushButton* cancelButton() const { return cancelButton_; }

    // How the picture file is chosen; by default the open-file dialog.
    std::function<QString()> choosePictureFile;

public slots:
    void onPictureClicked();

private:
    void showPicture();
    void onOkClicked();

    ConsoleSettings& settings_;
    const i18n::LanguageTable& texts_;
    Dialogs& dialogs_;
    PrintSetupLogic logic_;
    std::array<QLineEdit*, 4> edits_{};
    QLabel* picture_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace talvo::console
