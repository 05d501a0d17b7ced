#include "console/ui/PrintSetupDialog.h"

#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"
#include "common/platform/NativePath.h"
#include "console/core/SettingsStore.h"

#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace talvo::console {

QString PictureFileFilter(const QString& label) {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
    patterns.removeDuplicates();
    return label.arg(patterns.join(QLatin1Char(' ')));
}

PrintSetupDialog::PrintSetupDialog(ConsoleSettings& settings, const i18n::LanguageTable& texts,
                                   Dialogs& dialogs, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      texts_(texts),
      dialogs_(dialogs),
      logic_(settings.printHeader) {
    setObjectName(QStringLiteral("TfrmImpStampa"));
    setWindowTitle(texts_.lookupText(i18n::kPrintSetupCaptionText));
    choosePictureFile = [this] {
        return QFileDialog::getOpenFileName(
            this, texts_.lookupText(i18n::kPictureButtonText), QDir::currentPath(),
            PictureFileFilter(texts_.lookupText(i18n::kBitmapFilterText)));
    };

    const std::array<int, 4> labels{i18n::kNameColumnText, i18n::kAddressText, i18n::kTelephoneText,
                                    i18n::kFourthLineText};
    auto* form = new QFormLayout;
    const QStringList lines = logic_.lines();
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        edits_[i] = new QLineEdit(lines.at(static_cast<int>(i)), this);
        edits_[i]->setMaxLength(kPrintSettingsTextWidth);
        edits_[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        form->addRow(texts_.lookupText(labels[i]), edits_[i]);
    }
    // The telephone takes digits, "-", "/" and "\\" only.
    edits_[2]->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9/\\\\-]*")), edits_[2]));

    picture_ = new QLabel(this);
    picture_->setFixedSize(PrintSetupLogic::kPreviewSide, PrintSetupLogic::kPreviewSide);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setFrameShape(QFrame::StyledPanel);
    auto* pictureButton = new QPushButton(texts_.lookupText(i18n::kPictureButtonText), this);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(picture_);
    pictureRow->addWidget(pictureButton);
    pictureRow->addStretch();

    okButton_ = new QPushButton(texts_.lookupText(i18n::kOkText), this);
    cancelButton_ = new QPushButton(texts_.lookupText(i18n::kCancelText), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(pictureRow);
    layout->addLayout(buttons);

    connect(pictureButton, &QPushButton::clicked, this, &PrintSetupDialog::onPictureClicked);
    connect(okButton_, &QPushButton::clicked, this, &PrintSetupDialog::onOkClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    showPicture();
}

void PrintSetupDialog::showPicture() {
    const QString& path = logic_.picturePath();
    const QImage image = path.isEmpty() || !FileExists(path) ? QImage() : QImage(NativePath(path));
    if (image.isNull() || logic_.previewSize().isEmpty()) {
        picture_->clear();
        return;
    }
    picture_->setPixmap(QPixmap::fromImage(image.scaled(logic_.previewSize())));
}

void PrintSetupDialog::onPictureClicked() {
    const QString path = choosePictureFile();
    if (path.isEmpty()) return;
    const QImage image(NativePath(path));
    if (image.isNull()) return;
    logic_.pictureChosen(path, image.size());
    showPicture();
}

void PrintSetupDialog::onOkClicked() {
    QStringList lines;
    for (const QLineEdit* edit : edits_) lines << edit->text();
    settings_.printHeader = logic_.accepted(lines);
    QString error;
    if (!SaveSettings(settings_, SettingsGroup::PrintHeader, &error))
        ShowMessageBox(dialogs_, error, MessageKind::Error);
    accept();
}

}  // namespace talvo::console
