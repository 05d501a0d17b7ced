#pragma once

#include "dbtools/tabrix/logic/OperatorStore.h"
#include "dbtools/tabrix/ui/LoginPrompt.h"

#include <QDialog>

class QLineEdit;

namespace talvo {
class Dialogs;
}

namespace talvo::tabrix {

class TabrixTexts;

// The login box: operator name and password (at most 8, shown as '*').
// OK looks the operator up and closes in every case.
class LoginDialog final : public QDialog {
    Q_OBJECT
public:
    LoginDialog(const OperatorStore& store, Dialogs& dialogs, const TabrixTexts& texts,
                QWidget* parent = nullptr);

    [[nodiscard]] const LoginGrant& grant() const { return grant_; }
    QLineEdit* nameEdit() const { return name_; }
    QLineEdit* passwordEdit() const { return password_; }

    void onOk();

private:
    const OperatorStore& store_;
    Dialogs& dialogs_;
    const TabrixTexts& texts_;
    QLineEdit* name_;
    QLineEdit* password_;
    LoginGrant grant_;
};

// LoginPrompt over the modal login box.
class LoginBoxPrompt final : public LoginPrompt {
public:
    LoginBoxPrompt(const OperatorStore& store, Dialogs& dialogs, const TabrixTexts& texts,
                   QWidget* parent)
        : store_(store), dialogs_(dialogs), texts_(texts), parent_(parent) {}
    LoginGrant login() override;

private:
    const OperatorStore& store_;
    Dialogs& dialogs_;
    const TabrixTexts& texts_;
    QWidget* parent_;
};

}  // namespace talvo::tabrix
