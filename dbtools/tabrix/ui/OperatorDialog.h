#pragma once

#include "dbtools/tabrix/logic/OperatorActions.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace talvo {
class Dialogs;
}

namespace talvo::tabrix {

class TabrixTexts;

// The operator settings dialog: name, password twice, the rights boxes.
class OperatorDialog final : public QDialog {
    Q_OBJECT
public:
    // `clockCaption` and `timerCaption` come from the .ln1 file.
    OperatorDialog(OperatorStore& store, const OperatorForm& form, Dialogs& dialogs,
                   const TabrixTexts& texts, const QString& clockCaption,
                   const QString& timerCaption, QWidget* parent = nullptr);

    // One box per right: which mask (0..2) and which bit it stands for.
    struct RightBox {
        int mask;
        int bit;
        QCheckBox* box;
    };
    [[nodiscard]] const std::vector<RightBox>& rightBoxes() const { return boxes_; }
    [[nodiscard]] QCheckBox* box(int mask, int bit) const;
    QLineEdit* nameEdit() const { return name_; }
    QLineEdit* passwordEdit() const { return password_; }
    QLineEdit* confirmationEdit() const { return confirmation_; }
    QPushButton* okButton() const { return ok_; }

    // The dialog's contents as the save rules take them.
    [[nodiscard]] OperatorForm form() const;
    void onOk();

private:
    OperatorStore& store_;
    Dialogs& dialogs_;
    const TabrixTexts& texts_;
    OperatorForm initial_;
    QLineEdit* name_;
    QLineEdit* password_;
    QLineEdit* confirmation_;
    QPushButton* ok_ = nullptr;
    std::vector<RightBox> boxes_;
};

}  // namespace talvo::tabrix
