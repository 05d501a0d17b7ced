#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/platform/Dialogs.h"
#include "console/ui/logic/ConfigTransfer.h"
#include "console/ui/logic/KeypadTransfers.h"
#include "console/ui/logic/ZoneEditorLogic.h"

#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace talvo::console {

// The zones page: one grid row per zone with its name, and the options,
// times and thresholds of the selected zone. Every change goes straight
// into the working image. Its tool bar reads and sends the zones through
// `run` (none: the buttons are off), on the 8/24-zone model together with
// the zone names of the LCD keypads, and opens the help with `openHelp`.
// The wizard button measures the selected zone's line through `run`.
class ZoneEditor final : public QWidget {
    Q_OBJECT
public:
    ZoneEditor(config::Tag_GlobalBuffer& image, const config::Tag_Cliente& cliente,
               bool advancedMode, const i18n::LanguageTable& texts, Dialogs& dialogs,
               PanelRun run = {}, std::function<void()> openHelp = {}, QWidget* parent = nullptr);
    ~ZoneEditor() override;

    [[nodiscard]] QTableWidget* grid() const { return sgZone_; }
    [[nodiscard]] QCheckBox* box(ZoneBox box) const {
        return boxes_.at(static_cast<std::size_t>(box));
    }
    [[nodiscard]] QLineEdit* threshold(ThresholdBox box) const {
        return thresholds_.at(static_cast<std::size_t>(box));
    }
    [[nodiscard]] QLabel* thresholdLabel(ThresholdBox box) const {
        return thresholdLabels_.at(static_cast<std::size_t>(box));
    }
    [[nodiscard]] QSpinBox* preAlarm() const { return spTePre_; }
    [[nodiscard]] QSpinBox* investigation() const { return spTeRi_; }
    [[nodiscard]] QPushButton* unlockButton() const { return unlockButton_; }
    [[nodiscard]] QPushButton* wizardButton() const { return wizardButton_; }
    [[nodiscard]] const ZoneEditorLogic& logic() const { return logic_; }
    [[nodiscard]] QAction* readAction() const { return actRead_; }
    [[nodiscard]] QAction* sendAction() const { return actSend_; }
    [[nodiscard]] QAction* helpAction() const { return actHelp_; }

    // The unlock button's click: asks, then frees the threshold boxes.
    void onUnlockClicked();
    // The wizard button's click: the threshold wizard of the selected zone,
    // modal; its proposals, when set, go into the boxes and the zone.
    void onWizardClicked();

    // Which keypad a read takes the zone names from (default: the keypad
    // choice dialog).
    void setKeypadChooser(KeypadChooser chooser) { chooseKeypad_ = std::move(chooser); }

private:
    void createControls();
    void applyTexts();
    void fillGrid();
    void showZone(int zone);
    void showBoxes(const ZoneBoxes& boxes);
    [[nodiscard]] ZoneBoxes readBoxes() const;
    // False when a threshold text was refused.
    bool storeZone();
    void showVisibleBoxes();
    void selectFirstRow();
    void onReadClicked();
    void onSendClicked();
    void runTransfer(transfer::TransferMode mode, const transfer::PanelStep& then);
    void showWizardButton(const ZoneBoxes& boxes);
    void boxClicked(ZoneBox box, bool on);
    void onZoneRowSelected(int row);
    void onZoneCellEdited(int row, int column);
    [[nodiscard]] QString text(int number) const { return texts_.lookupText(number); }

    ZoneEditorLogic logic_;
    const i18n::LanguageTable& texts_;
    Dialogs& dialogs_;
    PanelRun run_;
    KeypadChooser chooseKeypad_;
    std::function<void()> openHelp_;
    bool storing_ = false;

    QAction* actRead_ = nullptr;
    QAction* actSend_ = nullptr;
    QAction* actHelp_ = nullptr;

    QTableWidget* sgZone_ = nullptr;
    QGroupBox* gbOpzioni_ = nullptr;
    QGroupBox* gbTempi_ = nullptr;
    QGroupBox* gbSoglie_ = nullptr;
    std::array<QCheckBox*, kZoneBoxCount> boxes_{};
    std::array<QLineEdit*, kThresholdBoxCount> thresholds_{};
    std::array<QLabel*, kThresholdBoxCount> thresholdLabels_{};
    QLabel* lblPre_ = nullptr;
    QLabel* lblRi_ = nullptr;
    QSpinBox* spTePre_ = nullptr;
    QSpinBox* spTeRi_ = nullptr;
    QPushButton* wizardButton_ = nullptr;
    QPushButton* unlockButton_ = nullptr;
};

}  // namespace talvo::console
