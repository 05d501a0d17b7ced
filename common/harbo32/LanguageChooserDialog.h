#pragma once

#include "common/harbo32/LanguageFolders.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QListWidget;
class QPushButton;

namespace harbo32 {

// A list of the installed languages with OK and Cancel. The current
// language starts selected; a double-click chooses at once. The title and
// the buttons speak the language selected in the list, where `textsOf`
// has its texts.
class LanguageChooserDialog final : public QDialog {
    Q_OBJECT
public:
    using TextsOf = std::function<ChooserTexts(const QString& language)>;

    LanguageChooserDialog(const QStringList& languages, const QString& current,
                          const QString& caption, QWidget* parent = nullptr, TextsOf textsOf = {});

    // The selected language, or empty when none is selected.
    [[nodiscard]] QString chosenLanguage() const;
    [[nodiscard]] QListWidget* list() const { return list_; }
    [[nodiscard]] QPushButton* okButton() const { return ok_; }
    [[nodiscard]] QPushButton* cancelButton() const { return cancel_; }

private:
    void speak(const QString& language);

    QListWidget* list_;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    TextsOf textsOf_;
    ChooserTexts designed_;
};

}  // namespace harbo32
