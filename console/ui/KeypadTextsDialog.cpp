#include "console/ui/KeypadTextsDialog.h"

#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"
#include "console/ui/KeypadChoiceDialog.h"

#include <QAction>
#include <QComboBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace talvo::console {

KeypadTextsDialog::KeypadTextsDialog(const config::Tag_GlobalBuffer& image, QString languageFolder,
                                     const i18n::LanguageTable& texts, Dialogs& dialogs,
                                     PanelRun run, QWidget* parent)
    : QDialog(parent),
      image_(image),
      languageFolder_(std::move(languageFolder)),
      texts_(texts),
      dialogs_(dialogs),
      run_(std::move(run)),
      chooseKeypad_([this](const config::Tag_GlobalBuffer& shown) {
          return KeypadChoiceDialog::choose(shown.Lcds, texts_, this);
      }) {
    setObjectName(QStringLiteral("TfrmLCD"));
    setWindowTitle(text(i18n::kLcdStringsText).remove(QLatin1Char('&')).remove(QLatin1Char('.')));
    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    actRead_ = tools->addAction(style()->standardIcon(QStyle::SP_ArrowDown), text(i18n::kReadText));
    actSend_ = tools->addAction(style()->standardIcon(QStyle::SP_ArrowUp), text(i18n::kSendText));
    actRead_->setEnabled(static_cast<bool>(run_));
    actSend_->setEnabled(static_cast<bool>(run_));
    connect(actRead_, &QAction::triggered, this, &KeypadTextsDialog::onReadClicked);
    connect(actSend_, &QAction::triggered, this, &KeypadTextsDialog::onSendClicked);

    languages_ = new QComboBox(this);
    languages_->setObjectName(QStringLiteral("ComboBox1"));
    languages_->addItems(KeypadLanguages(languageFolder_));
    if (languages_->count() > 0) languages_->setCurrentIndex(0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(languages_);
    layout->addStretch();
    resize(320, 120);
}

void KeypadTextsDialog::onSendClicked() {
    if (languages_->currentIndex() < 0) return;
    if (ShowMessageBox(dialogs_, text(i18n::kAskSendKeypadTextsText), MessageKind::Confirmation,
                       MessageButtons::YesNo) == DialogAnswer::No)
        return;
    runOnPanel(
        transfer::TransferMode::Send,
        SendKeypadLanguageStep(KeypadLanguageFile(languageFolder_, languages_->currentText()),
                               dialogs_, text(i18n::kKeypadFileMissingText)));
}

void KeypadTextsDialog::onReadClicked() {
    std::optional<int> keypad;
    try {
        if (chooseKeypad_) keypad = chooseKeypad_(image_);
    } catch (const std::exception& e) {
        ShowMessageBox(dialogs_, QString::fromLocal8Bit(e.what()), MessageKind::Error);
        return;
    }
    if (!keypad) return;
    runOnPanel(transfer::TransferMode::Read, ReadKeypadStep(*keypad));
}

void KeypadTextsDialog::runOnPanel(transfer::TransferMode mode, const transfer::PanelStep& step) {
    if (!run_) return;
    try {
        // The link reports its own failures and the session refuses a
        // second operation; an unreadable file arrives as an exception.
        static_cast<void>(run_(mode, {}, step));
    } catch (const std::exception& e) {
        ShowMessageBox(dialogs_, QString::fromLocal8Bit(e.what()), MessageKind::Error);
    }
}

}  // namespace talvo::console
