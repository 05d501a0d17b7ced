#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/platform/Dialogs.h"
#include "console/ui/logic/ConfigTransfer.h"
#include "console/ui/logic/ExtinguishingEditorLogic.h"

#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace talvo::console {

// The extinguishing page: a two-row grid of the modules (presence and
// name) and the selected module's times, starting zones, activation mode
// and inputs. Every change goes straight into the working image. Its tool
// bar reads and sends the modules alone through `transfer` and opens the
// help with `openHelp` (none: the buttons are off).
class ExtinguishingEditor final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMarkRole = Qt::UserRole + 1;
    static constexpr int kPresenceColumn = 0;
    static constexpr int kNameColumn = 1;

    ExtinguishingEditor(config::Tag_GlobalBuffer& image, const config::Tag_Cliente& cliente,
                        bool advancedMode, const i18n::LanguageTable& texts, Dialogs& dialogs,
                        SectionTransfer transfer = {}, std::function<void()> openHelp = {},
                        QWidget* parent = nullptr);
    ~ExtinguishingEditor() override;

    [[nodiscard]] QTableWidget* grid() const { return sg_; }
    [[nodiscard]] const ExtinguishingEditorLogic& logic() const { return logic_; }
    [[nodiscard]] QCheckBox* zoneBox(int zone) const {
        return zoneBoxes_.at(static_cast<std::size_t>(zone));
    }
    [[nodiscard]] QCheckBox* inputBox(InputBox box) const {
        return inputBoxes_.at(static_cast<std::size_t>(box));
    }
    [[nodiscard]] QRadioButton* modeButton(config::ActivationMode mode) const {
        return modeButtons_.at(static_cast<std::size_t>(mode));
    }
    [[nodiscard]] QCheckBox* noValveLimit() const { return noValveLimit_; }
    [[nodiscard]] QSpinBox* valveTime() const { return valveTime_; }
    [[nodiscard]] QSpinBox* preExtinguishing() const { return preExtinguishing_; }
    [[nodiscard]] QSpinBox* manualPreExtinguishing() const { return manualPreExtinguishing_; }
    [[nodiscard]] QSpinBox* resetInhibit() const { return resetInhibit_; }
    [[nodiscard]] QAction* readAction() const { return actRead_; }
    [[nodiscard]] QAction* sendAction() const { return actSend_; }
    [[nodiscard]] QAction* helpAction() const { return actHelp_; }

    // A click on a cell of the grid.
    void onCellClicked(int row, int column);

private:
    void createControls();
    void createModuleControls(QWidget* area);
    void applyTexts();
    void applyVisibility();
    void fillGrid();
    void paintRow(int row);
    void showModule(int module);
    [[nodiscard]] ModuleBoxes readBoxes() const;
    void storeModule();
    void roundOnLeave(QSpinBox* spin);
    void onNameEdited(int row, int column);
    void runTransfer(transfer::TransferMode mode);
    [[nodiscard]] QString text(int number) const { return texts_.lookupText(number); }

    ExtinguishingEditorLogic logic_;
    const i18n::LanguageTable& texts_;
    Dialogs& dialogs_;
    SectionTransfer transfer_;
    std::function<void()> openHelp_;
    bool loading_ = false;

    QAction* actRead_ = nullptr;
    QAction* actSend_ = nullptr;
    QAction* actHelp_ = nullptr;
    QTableWidget* sg_ = nullptr;
    QGroupBox* gbTempi_ = nullptr;
    QCheckBox* noValveLimit_ = nullptr;
    QSpinBox* valveTime_ = nullptr;
    QSpinBox* preExtinguishing_ = nullptr;
    QSpinBox* manualPreExtinguishing_ = nullptr;
    QSpinBox* resetInhibit_ = nullptr;
    QLabel* lblValve_ = nullptr;
    QLabel* lblPre_ = nullptr;
    QLabel* lblManual_ = nullptr;
    QLabel* lblInhibit_ = nullptr;
    QGroupBox* gbZone_ = nullptr;
    std::array<QCheckBox*, kModuleZoneBoxes> zoneBoxes_{};
    QGroupBox* gbModoAttiva_ = nullptr;
    QButtonGroup* modeGroup_ = nullptr;
    std::array<QRadioButton*, 3> modeButtons_{};
    std::array<QGroupBox*, 3> inputGroups_{};
    std::array<QCheckBox*, kInputBoxCount> inputBoxes_{};
};

}  // namespace talvo::console
