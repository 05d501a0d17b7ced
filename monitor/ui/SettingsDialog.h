#pragma once

#include "common/monitor/Autostart.h"
#include "common/monitor/MonitorState.h"
#include "common/platform/Dialogs.h"
#include "monitor/ui/logic/MonitorTexts.h"
#include "monitor/ui/logic/SettingsLogic.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talvo::monitor {

// Where the desktop's autostart entry lives and what it starts.
struct AutostartTarget {
    AutostartPlaces places;
    QString program;  // the monitor's executable
    QString folder;   // the monitor folder it is started on
};

// The settings window (`TForm4`): the eight panels' ports, names and
// level-2 codes, the start with the desktop session, background archiving
// and the mail notice addresses. It edits a copy and applies it with OK
// only when every box is right; Cancel, Escape and the window's close box
// leave it without applying, asking first when a box was changed.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(MonitorState& state, const MonitorTexts& texts, Dialogs& dialogs,
                   AutostartTarget autostart, QWidget* parent = nullptr);

    // What the last OK changed that the program must act on.
    [[nodiscard]] const SettingsApplied& applied() const { return applied_; }

    [[nodiscard]] QComboBox* portBox(int panel) const { return ports_.at(std::size_t(panel)); }
    [[nodiscard]] QLineEdit* nameBox(int panel) const { return names_.at(std::size_t(panel)); }
    [[nodiscard]] QLineEdit* codeBox(int panel) const { return codes_.at(std::size_t(panel)); }
    [[nodiscard]] QPushButton* descriptionButton(int panel) const {
        return describe_.at(std::size_t(panel));
    }
    [[nodiscard]] QCheckBox* autoStartBox() const { return autoStart_; }
    [[nodiscard]] QCheckBox* backLoggingBox() const { return backLogging_; }
    [[nodiscard]] QCheckBox* sendMailBox() const { return sendMail_; }
    [[nodiscard]] QLineEdit* sourceBox() const { return source_; }
    [[nodiscard]] QLineEdit* destinationBox(int k) const {
        return destinations_.at(std::size_t(k));
    }
    [[nodiscard]] QPushButton* okButton() const { return ok_; }
    [[nodiscard]] QPushButton* cancelButton() const { return cancel_; }
    // Whether a box differs from what the window opened with.
    [[nodiscard]] bool changed() const;
    [[nodiscard]] QPushButton* defaultsButton() const { return defaults_; }
    [[nodiscard]] QPushButton* mailServerButton() const { return mailServer_; }
    [[nodiscard]] QLabel* noteLabel() const { return note_; }

    // OK: checks every box; applies all or nothing.
    void accept() override;
    // Leaves without applying; with changed boxes only when the operator
    // agrees to lose them.
    void reject() override;

signals:
    // The mail server's own settings are asked for.
    void mailServerRequested();
    // The description editor of `panel` is asked for.
    void descriptionsRequested(int panel);

private:
    void fill();
    [[nodiscard]] SettingsForm read() const;
    void onPortChosen(int panel);
    void onDefaults();
    void enableMailBoxes();
    [[nodiscard]] QString panelLabel(int panel) const;

    MonitorState& state_;
    const MonitorTexts& texts_;
    Dialogs& dialogs_;
    AutostartTarget autostart_;
    SettingsApplied applied_;
    std::array<QComboBox*, kPanelCount> ports_{};
    std::array<QLineEdit*, kPanelCount> names_{};
    std::array<QLineEdit*, kPanelCount> codes_{};
    std::array<QPushButton*, kPanelCount> describe_{};
    QCheckBox* autoStart_ = nullptr;
    QCheckBox* backLogging_ = nullptr;
    QCheckBox* sendMail_ = nullptr;
    QLineEdit* source_ = nullptr;
    std::array<QLineEdit*, kDestinationCount> destinations_{};
    QPushButton* mailServer_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* defaults_ = nullptr;
    QLabel* note_ = nullptr;
};

}  // namespace talvo::monitor
