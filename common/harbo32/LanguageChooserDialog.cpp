#include "common/harbo32/LanguageChooserDialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace harbo32 {

LanguageChooserDialog::LanguageChooserDialog(const QStringList& languages, const QString& current,
                                             const QString& caption, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)) {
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

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(260, 300);
}

QString LanguageChooserDialog::chosenLanguage() const {
    const QListWidgetItem* item = list_->currentItem();
    return item != nullptr && item->isSelected() ? item->text() : QString();
}

}  // namespace harbo32
