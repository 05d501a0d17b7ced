#pragma once

#include "common/config/ConfigRecords.h"
#include "common/i18n/LanguageTable.h"

#include <QDialog>

#include <array>
#include <optional>

class QDialogButtonBox;
class QLabel;
class QRadioButton;

namespace talvo::console {

// The keypad choice: one radio button per LCD keypad with its name, only
// fitted keypads selectable, the first fitted one preselected. OK gives
// the checked keypad, Cancel none.
class KeypadChoiceDialog final : public QDialog {
    Q_OBJECT
public:
    KeypadChoiceDialog(const config::Tag_Lcds& keypads, const i18n::LanguageTable& texts,
                       QWidget* parent = nullptr);

    [[nodiscard]] QRadioButton* keypadButton(int keypad) const {
        return buttons_.at(static_cast<std::size_t>(keypad));
    }
    [[nodiscard]] QDialogButtonBox* buttonBox() const { return buttonBox_; }
    [[nodiscard]] QLabel* question() const { return question_; }
    // The checked keypad after OK; none after Cancel or with none checked.
    [[nodiscard]] std::optional<int> chosen() const { return chosen_; }

    // Shows the dialog modally over `parent`: the chosen keypad or none.
    [[nodiscard]] static std::optional<int> choose(const config::Tag_Lcds& keypads,
                                                   const i18n::LanguageTable& texts,
                                                   QWidget* parent);

private:
    void onAccepted();

    std::array<QRadioButton*, config::kLcdEntries> buttons_{};
    QDialogButtonBox* buttonBox_ = nullptr;
    QLabel* question_ = nullptr;
    std::optional<int> chosen_;
};

}  // namespace talvo::console
