#include "common/link/TransferErrors.h"

namespace talvo::link {

QString TransferErrorText(TransferKind kind, std::uint16_t address, const LinkParams& params) {
    params.post(ProgressAction::Hide);
    const auto failed =
        kind == TransferKind::Read ? LinkFailure::Kind::ReadFailed : LinkFailure::Kind::WriteFailed;
    return params.describe(LinkFailure{failed, address});
}

}  // namespace talvo::link
