#pragma once

#include "common/config/ConfigRecords.h"
#include "common/i18n/LanguageTable.h"
#include "common/platform/Dialogs.h"
#include "console/ui/logic/ConfigTransfer.h"
#include "console/ui/logic/KeypadTransfers.h"

#include <QDialog>

class QAction;
class QComboBox;

namespace talvo::console {

// The LCD keypad texts: sends a keypad language file (a language folder
// under `languageFolder` holding `<name>.lcd5`) to every fitted keypad,
// and reads the zone names back from a chosen keypad into the image. Both
// run through `run`, one port session each.
class KeypadTextsDialog final : public QDialog {
    Q_OBJECT
public:
    KeypadTextsDialog(const config::Tag_GlobalBuffer& image, QString languageFolder,
                      const i18n::LanguageTable& texts, Dialogs& dialogs, PanelRun run,
                      QWidget* parent = nullptr);

    [[nodiscard]] QComboBox* languages() const { return languages_; }
    [[nodiscard]] QAction* readAction() const { return actRead_; }
    [[nodiscard]] QAction* sendAction() const { return actSend_; }
    // Which keypad a read takes the names from (default: the choice dialog).
    void setKeypadChooser(KeypadChooser chooser) { chooseKeypad_ = std::move(chooser); }

private:
    void onSendClicked();
    void onReadClicked();
    void runOnPanel(transfer::TransferMode mode, const transfer::PanelStep& step);
    [[nodiscard]] QString text(int number) const { return texts_.lookupText(number); }

    const config::Tag_GlobalBuffer& image_;
    QString languageFolder_;
    const i18n::LanguageTable& texts_;
    Dialogs& dialogs_;
    PanelRun run_;
    KeypadChooser chooseKeypad_;
    QComboBox* languages_ = nullptr;
    QAction* actRead_ = nullptr;
    QAction* actSend_ = nullptr;
};

}  // namespace talvo::console
