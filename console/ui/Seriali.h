#pragma once

#include "core/ConsoleSettings.h"
#include "core/LanguageTable.h"
#include "platform/Dialogs.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace talvo {

// Settings -> serial port: COM1..COM8. OK stores LocalPort and saves it.
class TfrmSerial final : public QDialog {
    Q_OBJECT
public:
    TfrmSerial(ConsoleSettings& settings, const LanguageTable& texts, Dialogs& dialogs,
               QWidget* parent = nullptr);

    [[nodiscard]] QButtonGroup* ports() const { return ports_; }
    [[nodiscard]] QPushButton* okButton() const { return btnOk_; }
    [[nodiscard]] QPushButton* cancelButton() const { return btnCancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void btnOkClick();
    void updateOk();

    ConsoleSettings& settings_;
    const LanguageTable& texts_;
    Dialogs& dialogs_;
    QGroupBox* rgPorts_;
    QButtonGroup* ports_;
    QPushButton* btnOk_;
    QPushButton* btnCancel_;
};

}  // namespace talvo
