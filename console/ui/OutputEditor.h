#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/platform/Dialogs.h"
#include "console/ui/logic/ConfigTransfer.h"
#include "console/ui/logic/OutputEditorLogic.h"

#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace talvo::console {

class PatternSquare;

// The outputs page: the five 8-step patterns of NAC1, NAC2 and the alarm
// relay, the PGM functions, the outputs that cannot be silenced (advanced
// mode) and the telecommunication delay. Every change goes straight into
// the working image. Its tool bar reads and sends the outputs alone through
// `transfer` and opens the help with `openHelp` (none: the buttons are off).
class OutputEditor final : public QWidget {
    Q_OBJECT
public:
    OutputEditor(config::Tag_GlobalBuffer& image, const config::Tag_Cliente& cliente,
                 bool advancedMode, const i18n::LanguageTable& texts, Dialogs& dialogs,
                 SectionTransfer transfer = {}, std::function<void()> openHelp = {},
                 QWidget* parent = nullptr);
    ~OutputEditor() override;

    [[nodiscard]] PatternSquare* square(PatternRow row, int step) const {
        return squares_.at(static_cast<std::size_t>(SquareNumber(row, step) - 1));
    }
    [[nodiscard]] QCheckBox* box(OutputBox box) const {
        return boxes_.at(static_cast<std::size_t>(box));
    }
    [[nodiscard]] QGroupBox* nonSilenceableGroup() const { return gbNonTacit_; }
    [[nodiscard]] QSpinBox* telecomDelay() const { return telecomDelay_; }
    [[nodiscard]] QAction* readAction() const { return actRead_; }
    [[nodiscard]] QAction* sendAction() const { return actSend_; }
    [[nodiscard]] QAction* helpAction() const { return actHelp_; }

private:
    void createControls(bool advancedMode);
    QGroupBox* patternGroup(const char* name, std::initializer_list<PatternRow> rows);
    void applyTexts();
    void showBoxes(const OutputBoxes& boxes);
    [[nodiscard]] OutputBoxes readBoxes() const;
    void storePage();
    void toggleSquare(PatternRow row, int step);
    void runTransfer(transfer::TransferMode mode);
    [[nodiscard]] QString text(int number) const { return texts_.lookupText(number); }

    OutputEditorLogic logic_;
    const i18n::LanguageTable& texts_;
    Dialogs& dialogs_;
    SectionTransfer transfer_;
    std::function<void()> openHelp_;
    bool loading_ = false;

    QAction* actRead_ = nullptr;
    QAction* actSend_ = nullptr;
    QAction* actHelp_ = nullptr;
    std::array<PatternSquare*, kPatternRows * kPatternSteps> squares_{};
    std::array<QLabel*, kPatternRows> rowLabels_{};
    std::array<QCheckBox*, kOutputBoxCount> boxes_{};
    QGroupBox* nac1PatternGroup_ = nullptr;
    QGroupBox* nac2PatternGroup_ = nullptr;
    QGroupBox* gbPattAll_ = nullptr;
    QGroupBox* gbPGM_ = nullptr;
    QGroupBox* gbNonTacit_ = nullptr;
    QGroupBox* gbTelecom_ = nullptr;
    QLabel* lblDelay_ = nullptr;
    QSpinBox* telecomDelay_ = nullptr;
};

}  // namespace talvo::console
