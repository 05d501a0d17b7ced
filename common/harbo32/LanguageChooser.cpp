#include "common/harbo32/LanguageChooser.h"

#include "common/harbo32/Harbo32.h"
#include "common/harbo32/LanguageBuffer.h"

#include <QByteArray>

#include <array>
#include <cstring>

namespace harbo32 {

QString ChooserCaption(const QString& commandCaption) {
    QString caption = commandCaption;
    caption.remove(QLatin1Char('&')).remove(QLatin1Char('.'));
    return caption;
}

QString AskLanguage(const LanguageChooser& chooser, const char* iniName, const QString& current,
                    const QString& caption) {
    if (!chooser) return current.trimmed();
    constexpr int kLength = kLanguageBufferSize - 1;  // blanks, then the zero
    std::array<char, kLanguageBufferSize> buffer{};
    const QByteArray name = current.toUtf8().leftJustified(kLength, ' ', true);
    std::memcpy(buffer.data(), name.constData(), static_cast<std::size_t>(kLength));
    buffer[kLength] = '\0';
    const QByteArray title = caption.toUtf8();
    chooser(iniName, buffer.data(), title.constData());
    // Read within the buffer even when the chooser lost the zero.
    return ReadLanguageBuffer(buffer.data());
}

}  // namespace harbo32
