#include "common/harbo32/Harbo32.h"

#include "common/harbo32/LanguageBuffer.h"
#include "common/harbo32/LanguageChooserDialog.h"
#include "common/harbo32/LanguageFolders.h"

#include <QApplication>
#include <QDir>

HARBO32_API void HARBO32_CALL DoSceltaLingua(const char* /*iniName*/, char* languageBuffer,
                                             const char* caption) {
    // The chooser is a window: it needs the caller's application object.
    if (languageBuffer == nullptr ||
        qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    const QString current = harbo32::ReadLanguageBuffer(languageBuffer);
    const QString root = harbo32::LanguageRoot(QDir::currentPath());
    const QStringList languages = harbo32::InstalledLanguages(root);
    // The chooser speaks the language selected; the caller's caption serves
    // where that language has no chooser texts.
    harbo32::LanguageChooserDialog dialog(
        languages, current, caption != nullptr ? QString::fromUtf8(caption) : QString(),
        QApplication::activeWindow(),
        [root](const QString& language) { return harbo32::LoadChooserTexts(root, language); });
    if (dialog.exec() != QDialog::Accepted) return;
    const QString chosen = dialog.chosenLanguage();
    if (!chosen.isEmpty()) harbo32::WriteLanguageBuffer(languageBuffer, chosen);
}
