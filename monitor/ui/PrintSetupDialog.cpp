#include "monitor/ui/PrintSetupDialog.h"

#include "common/helpers/MessageBox.h"
#include "common/monitor/PrintHeader.h"
#include "monitor/ui/logic/LogWindowTexts.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo::monitor {

namespace {

constexpr QSize kPreviewSize(225, 113);

}  // namespace

PrintSetupDialog::PrintSetupDialog(const MonitorTexts& texts, QString programFolder,
                                   Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), texts_(texts), programFolder_(std::move(programFolder)), dialogs_(dialogs) {
    using namespace log_text;
    setObjectName(QStringLiteral("TImpStamp"));
    setModal(true);
    choosePictureFile = [this] {
        return QFileDialog::getOpenFileName(this, texts_.text(kChoosePicture), QString(),
                                            QStringLiteral("*.bmp *.png *.jpg *.jpeg"));
    };
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (int line = 0; line < 4; ++line) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QStringLiteral("Edit%1").arg(line + 1));
        edit->setMaxLength(kPrintSettingsTextWidth);
        edits_[static_cast<std::size_t>(line)] = edit;
        auto* label = new QLabel;
        labels_[static_cast<std::size_t>(line)] = label;
        form->addRow(label, edit);
    }
    layout->addLayout(form);
    auto* pictureRow = new QHBoxLayout;
    picture_ = new QLabel;
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setFixedSize(kPreviewSize);
    picture_->setFrameShape(QFrame::Box);
    picture_->setAlignment(Qt::AlignCenter);
    pictureRow->addWidget(picture_);
    pictureButton_ = new QPushButton;
    connect(pictureButton_, &QPushButton::clicked, this, &PrintSetupDialog::onPictureClicked);
    pictureRow->addWidget(pictureButton_, 0, Qt::AlignTop);
    pictureRow->addStretch(1);
    layout->addLayout(pictureRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ok_ = new QPushButton;
    ok_->setDefault(true);
    cancel_ = new QPushButton;
    connect(ok_, &QPushButton::clicked, this, &PrintSetupDialog::onOkClicked);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    retranslate();
}

void PrintSetupDialog::retranslate() {
    using namespace log_text;
    setWindowTitle(texts_.text(kPrintSetup, QStringLiteral("Print settings")));
    for (int line = 0; line < 4; ++line)
        labels_[static_cast<std::size_t>(line)]->setText(texts_.text(kFirstHeaderLine + line));
    pictureButton_->setText(texts_.text(kChoosePicture));
    ok_->setText(texts_.text(kOk, QStringLiteral("OK")));
    cancel_->setText(texts_.text(kCancel, QStringLiteral("Cancel")));
}

void PrintSetupDialog::load() {
    const Tag_ImpStampa header = LoadPrintHeader(programFolder_);
    const QStringList values{header.Name, header.Address, header.Tel, header.Mob};
    for (int line = 0; line < 4; ++line)
        edits_[static_cast<std::size_t>(line)]->setText(values.at(line));
    showPicture(header.BitMap.Path);
}

void PrintSetupDialog::showPicture(const QString& path) {
    picturePath_.clear();
    picture_->clear();
    if (path.isEmpty()) return;
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        ShowMessageBox(dialogs_, texts_.text(log_text::kPictureNotLoaded).arg(path),
                       MessageKind::Warning);
        return;
    }
    picturePath_ = path;
    picture_->setPixmap(QPixmap::fromImage(
        image.scaled(kPreviewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void PrintSetupDialog::onPictureClicked() {
    const QString path = choosePictureFile();
    if (!path.isEmpty()) showPicture(path);
}

void PrintSetupDialog::onOkClicked() {
    Tag_ImpStampa header;
    header.Name = edits_[0]->text();
    header.Address = edits_[1]->text();
    header.Tel = edits_[2]->text();
    header.Mob = edits_[3]->text();
    header.BitMap.Path = picturePath_;
    if (QString error; !SavePrintHeader(programFolder_, header, &error)) {
        ShowMessageBox(dialogs_, texts_.text(log_text::kHeaderNotSaved).arg(error),
                       MessageKind::Error);
        return;
    }
    accept();
}

}  // namespace talvo::monitor
