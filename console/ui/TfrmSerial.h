#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/platform/Dialogs.h"
#include "console/core/ConsoleSettings.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace talvo::console {

// Settings -> serial port: COM1..COM8. OK stores LocalPort and saves it.
class TfrmSerial final : public QDialog {
    Q_OBJECT
public:
    TfrmSerial(ConsoleSettings& settings, const i18n::LanguageTable& texts, Dialogs& dialogs,
               QWidget* parent = nullptr);

    [[nodiscard]] QButtonGroup* ports() const { return ports_; }
    [[nodiscard]] QPushButton* okButton() const { return btnOk_; }
    [[nodiscard]] QPushButton* cancelButton() const { return btnCancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillForm();
    void onOkClicked();
    void updateOk();

    ConsoleSettings& settings_;
    const i18n::LanguageTable& texts_;
    Dialogs& dialogs_;
    QGroupBox* rgPorts_;
    QButtonGroup* ports_;
    QPushButton* btnOk_;
    QPushButton* btnCancel_;
};

}  // namespace talvo::console
