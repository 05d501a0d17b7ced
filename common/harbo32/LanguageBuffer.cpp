#include "common/harbo32/LanguageBuffer.h"

#include "common/harbo32/Harbo32.h"

#include <QByteArray>

#include <cstring>

namespace harbo32 {

QString ReadLanguageBuffer(const char* buffer) {
    if (buffer == nullptr) return {};
    // Never read past the contract's size, even without a zero.
    const void* zero = std::memchr(buffer, 0, kLanguageBufferSize);
    const auto length = zero != nullptr
                            ? static_cast<qsizetype>(static_cast<const char*>(zero) - buffer)
                            : static_cast<qsizetype>(kLanguageBufferSize);
    return QString::fromUtf8(buffer, length).trimmed();
}

bool WriteLanguageBuffer(char* buffer, const QString& name) {
    if (buffer == nullptr) return false;
    const QByteArray bytes = name.toUtf8();
    if (bytes.size() >= kLanguageBufferSize) return false;
    std::memcpy(buffer, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    buffer[bytes.size()] = '\0';
    return true;
}

}  // namespace harbo32
