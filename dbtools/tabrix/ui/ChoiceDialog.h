#pragma once

#include "dbtools/tabrix/logic/TransferTypes.h"

#include <QDialog>

class QRadioButton;

namespace talvo::tabrix {

class TabrixTexts;

// The customer-choice dialog: the origin's customer, the destination's and
// the one to be written; keep, create or do not transfer; Cancel stops.
class ChoiceDialog final : public QDialog {
    Q_OBJECT
public:
    ChoiceDialog(const ChoiceQuestion& question, const TabrixTexts& texts,
                 QWidget* parent = nullptr);
    [[nodiscard]] TransferChoice choice() const;
    QRadioButton* option(TransferChoice choice) const;

private:
    QRadioButton* keep_;
    QRadioButton* create_;
    QRadioButton* skip_;
};

// TransferQuestions over the modal dialog.
class ChooseDialogQuestions final : public TransferQuestions {
public:
    ChooseDialogQuestions(const TabrixTexts& texts, QWidget* parent)
        : texts_(texts), parent_(parent) {}
    TransferChoice choose(const ChoiceQuestion& question) override;

private:
    const TabrixTexts& texts_;
    QWidget* parent_;
};

}  // namespace talvo::tabrix
