#include "common/link/TransferErrors.h"

namespace talvo::link {

QString TransferErrorText(TransferKind kind, std::uint16_t address, const LinkParams& params) {
    params.post(ProgressAction::Hide);
    const int kindText = kind == TransferKind::Read ? 10209 : 10210;
    return params.lookup(kindText) + QLatin1Char(' ') + params.lookup(10211) +
           QStringLiteral(": [$%1]").arg(address, 4, 16, QLatin1Char('0')).toUpper();
}

}  // namespace talvo::link
