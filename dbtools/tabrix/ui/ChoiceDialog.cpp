#include "dbtools/tabrix/ui/ChoiceDialog.h"

#include "dbtools/tabrix/logic/TabrixTexts.h"
#include "dbtools/tabrix/logic/TransferRules.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvo::tabrix {

ChoiceDialog::ChoiceDialog(const ChoiceQuestion& question, const TabrixTexts& texts,
                           QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Tfrmchoose"));
    const auto t = [&](TabrixText number, const char* fallback) {
        return texts.text(number, QString::fromUtf8(fallback));
    };
    setWindowTitle(t(TabrixText::ChooseCaption, "Customer already present"));
    auto* layout = new QVBoxLayout(this);
    auto* panels = new QHBoxLayout;
    const std::pair<TabrixText, const CustomerSummary*> shown[] = {
        {TabrixText::ChooseOrigin, &question.origin},
        {TabrixText::ChooseDestination, &question.destination},
        {TabrixText::ChooseNew, &question.proposed}};
    for (const auto& [title, customer] : shown) {
        auto* panel = new QGroupBox(texts.text(title), this);
        auto* form = new QFormLayout(panel);
        form->addRow(t(TabrixText::ChooseCode, "Code"), new QLabel(customer->code, panel));
        form->addRow(t(TabrixText::ChooseName, "Name"), new QLabel(customer->name, panel));
        form->addRow(t(TabrixText::Town, "Town"), new QLabel(customer->town, panel));
        if (customer != &question.proposed)
            form->addRow(t(TabrixText::LastChange, "Last change"),
                         new QLabel(LastChangeShown(customer->lastChange), panel));
        panels->addWidget(panel);
    }
    layout->addLayout(panels);
    auto* group = new QGroupBox(t(TabrixText::ChooseGroup, "What to do"), this);
    auto* choices = new QVBoxLayout(group);
    keep_ = new QRadioButton(t(TabrixText::ChooseKeep, "Overwrite"), group);
    create_ = new QRadioButton(t(TabrixText::ChooseCreate, "Add as new"), group);
    skip_ = new QRadioButton(t(TabrixText::ChooseSkip, "Do not transfer"), group);
    for (QRadioButton* button : {keep_, create_, skip_}) choices->addWidget(button);
    create_->setChecked(true);
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(t(TabrixText::ChooseOk, "OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(t(TabrixText::ChooseCancel, "Stop"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TransferChoice ChoiceDialog::choice() const {
    if (result() != QDialog::Accepted) return TransferChoice::Stop;
    if (keep_->isChecked()) return TransferChoice::Keep;
    if (skip_->isChecked()) return TransferChoice::Skip;
    return TransferChoice::Create;
}

QRadioButton* ChoiceDialog::option(TransferChoice choice) const {
    switch (choice) {
        case TransferChoice::Keep:
            return keep_;
        case TransferChoice::Skip:
            return skip_;
        default:
            return create_;
    }
}

TransferChoice ChooseDialogQuestions::choose(const ChoiceQuestion& question) {
    ChoiceDialog dialog(question, texts_, parent_);
    dialog.exec();
    return dialog.choice();
}

}  // namespace talvo::tabrix
