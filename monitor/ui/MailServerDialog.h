#pragma once

#include "common/monitor/MonitorRecords.h"
#include "common/platform/Dialogs.h"
#include "monitor/ui/logic/MailNotifier.h"
#include "monitor/ui/logic/MonitorTexts.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace talvo::monitor {

// The mail server of the alert notices: host, port, protection, login and
// the certificate authorities trusted. The password goes to the secret store
// (or, without one, is kept for this session), never to TalvoState.INI and
// never back on screen.
class MailServerDialog : public QDialog {
    Q_OBJECT
public:
    MailServerDialog(ProgramFlag& flags, MailNotifier& notifier, const MonitorTexts& texts,
                     Dialogs& dialogs, QWidget* parent = nullptr);

    [[nodiscard]] QLineEdit* hostEdit() const { return host_; }
    [[nodiscard]] QSpinBox* portBox() const { return port_; }
    [[nodiscard]] QComboBox* securityBox() const { return security_; }
    [[nodiscard]] QLineEdit* userEdit() const { return user_; }
    [[nodiscard]] QLineEdit* passwordEdit() const { return password_; }
    [[nodiscard]] QLineEdit* caFileEdit() const { return caFile_; }
    [[nodiscard]] QPushButton* testButton() const { return test_; }
    [[nodiscard]] QPushButton* okButton() const { return ok_; }
    [[nodiscard]] QPushButton* cancelButton() const { return cancel_; }
    [[nodiscard]] QString statusText() const;

    // OK: says whether the settings were saved; stays open when not.
    void accept() override;
    // Takes every caption from the language again; what was typed stays.
    void retranslate();

    // Writes the monitor's settings after a change (the error when it could
    // not). Unset: the settings are only in use until the next save, and
    // OK says so.
    MailNotifier::SettingsWriter writeSettings;

private:
    // Takes the fields into the settings and the password into the store,
    // and has them written; what happened, for the operator.
    MailServerSaved apply();
    void onTestClicked();
    void say(const QString& text);

    ProgramFlag& flags_;
    MailNotifier& notifier_;
    const MonitorTexts& texts_;
    Dialogs& dialogs_;
    QLineEdit* host_ = nullptr;
    QSpinBox* port_ = nullptr;
    QComboBox* security_ = nullptr;
    QLineEdit* user_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLineEdit* caFile_ = nullptr;
    QPushButton* test_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::vector<QLabel*> labels_;
    QLabel* status_ = nullptr;
};

}  // namespace talvo::monitor
