#include "console/ui/KeypadChoiceDialog.h"

#include "common/i18n/ConsoleText.h"
#include "console/ui/logic/KeypadTransfers.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvo::console {

KeypadChoiceDialog::KeypadChoiceDialog(const config::Tag_Lcds& keypads,
                                       const i18n::LanguageTable& texts, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmLCDLettura"));
    setWindowTitle(texts.lookupText(i18n::kKeypadChoiceCaptionText));
    auto* layout = new QVBoxLayout(this);
    // The caption only names a keypad: the dialog says what it asks.
    question_ = new QLabel(texts.lookupText(i18n::kKeypadChoiceQuestionText), this);
    question_->setObjectName(QStringLiteral("lblQuestion"));
    question_->setWordWrap(true);
    layout->addWidget(question_);
    const std::optional<int> first = FirstFittedKeypad(keypads);
    for (std::size_t k = 0; k < buttons_.size(); ++k) {
        auto* button = new QRadioButton(keypads.at(k).Descrizione.trimmed(), this);
        button->setObjectName(QStringLiteral("rbKeypad%1").arg(k + 1));
        button->setEnabled(keypads.at(k).Presente != 0);
        button->setChecked(first && static_cast<std::size_t>(*first) == k);
        buttons_.at(k) = button;
        layout->addWidget(button);
    }
    buttonBox_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox_->button(QDialogButtonBox::Ok)->setText(texts.lookupText(i18n::kOkText));
    buttonBox_->button(QDialogButtonBox::Cancel)->setText(texts.lookupText(i18n::kCancelText));
    connect(buttonBox_, &QDialogButtonBox::accepted, this, &KeypadChoiceDialog::onAccepted);
    connect(buttonBox_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttonBox_);
}

void KeypadChoiceDialog::onAccepted() {
    chosen_.reset();
    for (std::size_t k = 0; k < buttons_.size(); ++k)
        if (buttons_.at(k)->isChecked()) chosen_ = static_cast<int>(k);
    accept();
}

std::optional<int> KeypadChoiceDialog::choose(const config::Tag_Lcds& keypads,
                                              const i18n::LanguageTable& texts, QWidget* parent) {
    KeypadChoiceDialog dialog(keypads, texts, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosen();
}

}  // namespace talvo::console
