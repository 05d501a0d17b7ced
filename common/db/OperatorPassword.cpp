#include "common/db/OperatorPassword.h"

#include <array>
#include <cstdint>

namespace talvo::db {
namespace {

using Matrix = std::array<std::uint8_t, 8>;

// Byte i gets bit k from bit i of byte k: the transposition is its own inverse.
Matrix Transpose(const Matrix& in) {
    Matrix out{};
    for (int i = 0; i < 8; ++i)
        for (int k = 0; k < 8; ++k)
            if ((in.at(static_cast<std::size_t>(k)) >> i) & 1)
                out.at(static_cast<std::size_t>(i)) |= static_cast<std::uint8_t>(1u << k);
    return out;
}

}  // namespace

QString EncodeOperatorPassword(const QString& password) {
    const QString padded = password.left(8).rightJustified(8, QLatin1Char('\\'));
    Matrix characters{};
    for (int i = 0; i < 8; ++i)
        characters.at(static_cast<std::size_t>(i)) =
            static_cast<std::uint8_t>(padded.at(i).unicode() & 0xFF);
    QString stored;
    for (const std::uint8_t byte : Transpose(characters))
        stored += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    return stored;
}

std::optional<QString> DecodeOperatorPassword(const QString& stored) {
    const QString digits = stored.trimmed();
    if (digits.size() != 16) return std::nullopt;
    Matrix bytes{};
    for (int i = 0; i < 8; ++i) {
        bool ok = false;
        const uint value = digits.mid(i * 2, 2).toUInt(&ok, 16);
        if (!ok) return std::nullopt;
        bytes.at(static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value);
    }
    QString plain;
    for (const std::uint8_t byte : Transpose(bytes)) plain += QChar(static_cast<char16_t>(byte));
    plain = plain.trimmed();
    plain.replace(QLatin1Char('\\'), QLatin1Char(' '));
    return plain.trimmed();
}

}  // namespace talvo::db
