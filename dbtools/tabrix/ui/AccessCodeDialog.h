#pragma once

#include <QDialog>

class QLineEdit;

namespace talvo {
class Dialogs;
}

namespace talvo::tabrix {

class TabrixTexts;

// Asks for a database's access code; a wrong one keeps the box open.
class AccessCodeDialog final : public QDialog {
    Q_OBJECT
public:
    AccessCodeDialog(QString code, Dialogs& dialogs, const TabrixTexts& texts,
                     QWidget* parent = nullptr);
    QLineEdit* passwordEdit() const { return password_; }
    void onOk();

private:
    QString code_;
    Dialogs& dialogs_;
    const TabrixTexts& texts_;
    QLineEdit* password_;
};

}  // namespace talvo::tabrix
