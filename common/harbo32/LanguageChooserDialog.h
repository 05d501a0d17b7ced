#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace harbo32 {

// A list of the installed languages with OK and Cancel. The current
// language starts selected; a double-click chooses at once.
class LanguageChooserDialog final : public QDialog {
    Q_OBJECT
public:
    LanguageChooserDialog(const QStringList& languages, const QString& current,
                          const QString& caption, QWidget* parent = nullptr);

    // The selected language, or empty when none is selected.
    [[nodiscard]] QString chosenLanguage() const;
    [[nodiscard]] QListWidget* list() const { return list_; }

private:
    QListWidget* list_;
};

}  // namespace harbo32
