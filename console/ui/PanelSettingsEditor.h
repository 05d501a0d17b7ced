#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/platform/Clock.h"
#include "common/platform/Dialogs.h"
#include "console/ui/logic/ConfigTransfer.h"
#include "console/ui/logic/PanelSettingsLogic.h"

#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;

namespace talvo::console {

// The panel settings page: day and night switching, reset times, codes,
// the panel clock, alarm window, silence time-out and warning delay. Every
// change goes straight into the working image. Its tool bar reads and sends
// the panel settings alone through `transfer` and opens the help with
// `openHelp` (none: the buttons are off).
class PanelSettingsEditor final : public QWidget {
    Q_OBJECT
public:
    PanelSettingsEditor(config::Tag_GlobalBuffer& image, const config::Tag_Cliente& cliente,
                        const i18n::LanguageTable& texts, Dialogs& dialogs, Clock& clock,
                        SectionTransfer transfer = {}, std::function<void()> openHelp = {},
                        QWidget* parent = nullptr);
    ~PanelSettingsEditor() override;

    [[nodiscard]] QCheckBox* dayBox() const { return cbGiorno_; }
    [[nodiscard]] QCheckBox* nightBox() const { return cbNotte_; }
    [[nodiscard]] QLineEdit* dayTime() const { return dayTime_; }
    [[nodiscard]] QLineEdit* nightTime() const { return nightTime_; }
    [[nodiscard]] QSpinBox* resetOff() const { return resetOff_; }
    [[nodiscard]] QSpinBox* resetSettle() const { return resetSettle_; }
    [[nodiscard]] QLineEdit* userCode() const { return userCode_; }
    [[nodiscard]] QLineEdit* endCode() const { return meCodEst_; }
    [[nodiscard]] QGroupBox* userCodeGroup() const { return gbCodiceUtente_; }
    [[nodiscard]] QDateEdit* datePicker() const { return datePicker_; }
    [[nodiscard]] QTimeEdit* timePicker() const { return timePicker_; }
    [[nodiscard]] QPushButton* computerClockButton() const { return computerClock_; }
    [[nodiscard]] QSpinBox* alarmWindow() const { return alarmWindow_; }
    [[nodiscard]] QSpinBox* silenceTimeout() const { return silenceTimeout_; }
    [[nodiscard]] QSpinBox* warningDelay() const { return warningDelay_; }
    [[nodiscard]] QAction* readAction() const { return actRead_; }
    [[nodiscard]] QAction* sendAction() const { return actSend_; }
    [[nodiscard]] QAction* helpAction() const { return actHelp_; }

    // The clock button's click: the pickers take the computer's clock,
    // after a question when that is earlier than the panel's.
    void onComputerClockClicked();

private:
    void createControls();
    void applyTexts();
    void applyLimits();
    void showBoxes(const PanelSettingsBoxes& boxes);
    [[nodiscard]] PanelSettingsBoxes readBoxes() const;
    // False when a switch time was refused; `report` says so in a box.
    bool storePage(bool report);
    void showClock(const QDateTime& clock);
    void onReadClicked();
    void onSendClicked();
    void runTransfer(transfer::TransferMode mode);
    [[nodiscard]] QString text(int number) const { return texts_.lookupText(number); }

    PanelSettingsLogic logic_;
    const i18n::LanguageTable& texts_;
    Dialogs& dialogs_;
    Clock& clock_;
    SectionTransfer transfer_;
    std::function<void()> openHelp_;
    bool loading_ = false;
    bool storing_ = false;
    // The pickers show the computer's clock until the image holds one or
    // the user sets them.
    bool clockSet_ = false;

    QAction* actRead_ = nullptr;
    QAction* actSend_ = nullptr;
    QAction* actHelp_ = nullptr;

    QGroupBox* gbGiornoNotte_ = nullptr;
    QCheckBox* cbGiorno_ = nullptr;
    QCheckBox* cbNotte_ = nullptr;
    QLabel* lblGiorno_ = nullptr;
    QLabel* lblNotte_ = nullptr;
    QLineEdit* dayTime_ = nullptr;
    QLineEdit* nightTime_ = nullptr;
    QGroupBox* gbRiarmo_ = nullptr;
    QLabel* lblSpegnimento_ = nullptr;
    QLabel* lblStabilizzaz_ = nullptr;
    QSpinBox* resetOff_ = nullptr;
    QSpinBox* resetSettle_ = nullptr;
    QGroupBox* gbCodiceUtente_ = nullptr;
    QLineEdit* userCode_ = nullptr;
    QGroupBox* gbDataOra_ = nullptr;
    QDateEdit* datePicker_ = nullptr;
    QTimeEdit* timePicker_ = nullptr;
    QPushButton* computerClock_ = nullptr;
    QGroupBox* gbFinestraAllarme_ = nullptr;
    QSpinBox* alarmWindow_ = nullptr;
    QGroupBox* gbTacitazione_ = nullptr;
    QSpinBox* silenceTimeout_ = nullptr;
    QGroupBox* warningDelayGroup_ = nullptr;
    QSpinBox* warningDelay_ = nullptr;
    QGroupBox* endCodeGroup_ = nullptr;
    QLineEdit* meCodEst_ = nullptr;
};

}  // namespace talvo::console
