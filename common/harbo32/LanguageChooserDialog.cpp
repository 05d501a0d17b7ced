#include "common/harbo32/LanguageChooserDialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace harbo32 {

LanguageChooserDialog::LanguageChooserDialog(const QStringList& languages, const QString& current,
                                             const QString& caption, QWidget* parent,
                                             TextsOf textsOf)
    : QDialog(parent), list_(new QListWidget(this)), textsOf_(std::move(textsOf)) {
    setObjectName(QStringLiteral("LanguageChooser"));
    setWindowTitle(caption);
    list_->setObjectName(QStringLiteral("lstLanguages"));
    list_->addItems(languages);
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->text().compare(current, Qt::CaseInsensitive) == 0)
            list_->setCurrentRow(row);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    cancel_ = buttons->button(QDialogButtonBox::Cancel);
    designed_ = {caption, ok_->text(), cancel_->text()};
    speak(current);
    connect(list_, &QListWidget::currentTextChanged, this, &LanguageChooserDialog::speak);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(260, 300);
}

void LanguageChooserDialog::speak(const QString& language) {
    if (!textsOf_) return;
    // A language without chooser texts shows the ones the window began with.
    const ChooserTexts texts = textsOf_(language);
    setWindowTitle(texts.title.isEmpty() ? designed_.title : texts.title);
    ok_->setText(texts.ok.isEmpty() ? designed_.ok : texts.ok);
    cancel_->setText(texts.cancel.isEmpty() ? designed_.cancel : texts.cancel);
}

QString LanguageChooserDialog::chosenLanguage() const {
    const QListWidgetItem* item = list_->currentItem();
    return item != nullptr && item->isSelected() ? item->text() : QString();
}

}  // namespace harbo32
