#include "common/paradox/CodePage.h"

#include <QStringDecoder>

namespace talvo::paradox {

std::optional<QByteArray> EncodingForCodePage(int codePage) {
    if (codePage <= 0) return std::nullopt;
    // Windows pages come from tables written through the Windows engine; the
    // others are DOS pages, which ICU lists under their IBM names.
    const QByteArray name = (codePage >= 1250 && codePage <= 1258)
                                ? QByteArrayLiteral("windows-") + QByteArray::number(codePage)
                                : QByteArrayLiteral("IBM") + QByteArray::number(codePage);
    if (!QStringDecoder(name.constData()).isValid()) return std::nullopt;
    return name;
}

}  // namespace talvo::paradox
