#pragma once

#include "common/config/CustomerHeader.h"
#include "common/helpers/ModelTable.h"
#include "common/i18n/LanguageTable.h"
#include "common/platform/Dialogs.h"
#include "console/core/ConsoleSettings.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;

namespace talvo::console {

// Settings -> panel: the panel model and firmware release when no panel is
// at hand. OK writes them into the customer header and saves them.
class PanelModelDialog final : public QDialog {
    Q_OBJECT
public:
    PanelModelDialog(config::Tag_Cliente& cliente, ConsoleSettings& settings,
                     const ModelNameTable& modelNames, const i18n::LanguageTable& texts,
                     Dialogs& dialogs, QWidget* parent = nullptr);

    [[nodiscard]] QComboBox* models() const { return cbModel_; }
    [[nodiscard]] QComboBox* firmwares() const { return cbFirmware_; }
    [[nodiscard]] QAction* okAction() const { return actOk_; }
    [[nodiscard]] QAction* cancelAction() const { return actCancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillForm();
    void onModelChanged();
    void fillFirmwares();
    void onOkTriggered();

    config::Tag_Cliente& cliente_;
    ConsoleSettings& settings_;
    const ModelNameTable& modelNames_;
    const i18n::LanguageTable& texts_;
    Dialogs& dialogs_;
    QLabel* lblModel_;
    QLabel* lblFirmware_;
    QComboBox* cbModel_;
    QComboBox* cbFirmware_;
    QAction* actOk_;
    QAction* actCancel_;
};

}  // namespace talvo::console
