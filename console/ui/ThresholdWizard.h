#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/platform/Dialogs.h"
#include "console/ui/logic/ThresholdWizardLogic.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QStatusBar;

namespace talvo::console {

// Takes one reading of the wizard's zone over the panel link.
using ZoneReader = std::function<std::optional<ZoneReading>()>;

// The threshold wizard of one zone: the installer puts the line in each
// state in turn, the wizard reads it through the panel and proposes the
// four thresholds. The set button accepts the dialog with proposals that
// every threshold box can hold; closing it otherwise changes nothing.
class ThresholdWizard final : public QDialog {
    Q_OBJECT
public:
    ThresholdWizard(const QString& zoneName, bool mixedCallPoints, const i18n::LanguageTable& texts,
                    Dialogs& dialogs, ZoneReader readZone, QWidget* parent = nullptr);

    [[nodiscard]] const ThresholdWizardLogic& logic() const { return logic_; }
    // The threshold texts to set, once the set button accepted them.
    [[nodiscard]] const std::optional<std::array<QString, kThresholdBoxCount>>& chosen() const {
        return chosen_;
    }

    [[nodiscard]] QPushButton* mainButton() const { return mainButton_; }
    [[nodiscard]] QPushButton* setButton() const { return setButton_; }
    [[nodiscard]] QLabel* instruction() const { return instruction_; }
    [[nodiscard]] QLabel* introduction() const { return lPresentazione_; }
    [[nodiscard]] QLabel* picture() const { return picture_; }
    [[nodiscard]] QWidget* resultPanel() const { return results_; }
    [[nodiscard]] QLabel* resultValue(ThresholdBox box) const {
        return resultValues_.at(static_cast<std::size_t>(box));
    }
    // Status panels: 0 caption, 1 supply voltage, 2 outcome of the last reading.
    [[nodiscard]] QLabel* statusPanel(int panel) const {
        return status_.at(static_cast<std::size_t>(panel));
    }

private:
    void createControls(const QString& zoneName);
    void showIdle();
    void showStep();
    void onMainClicked();
    void takeReading();
    void onSetClicked();
    [[nodiscard]] QString text(int number) const { return texts_.lookupText(number); }

    ThresholdWizardLogic logic_;
    const i18n::LanguageTable& texts_;
    Dialogs& dialogs_;
    ZoneReader readZone_;
    bool reading_ = false;
    std::optional<std::array<QString, kThresholdBoxCount>> chosen_;

    QGroupBox* group_ = nullptr;
    QLabel* lPresentazione_ = nullptr;
    QLabel* instruction_ = nullptr;
    QLabel* picture_ = nullptr;
    QWidget* results_ = nullptr;
    std::array<QLabel*, kThresholdBoxCount> resultValues_{};
    QPushButton* mainButton_ = nullptr;
    QPushButton* setButton_ = nullptr;
    std::array<QLabel*, 3> status_{};
};

}  // namespace talvo::console
