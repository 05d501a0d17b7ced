#include "common/link/PanelIdentity.h"

#include "common/link/Frames.h"
#include "common/link/Protocol.h"

#include <array>

namespace talvo::link {

QString ReleaseText(std::uint8_t releaseByte) {
    return QStringLiteral("%1.%2").arg(releaseByte >> 4).arg(releaseByte & 0x0F).left(4);
}

bool IsReleaseSupported(const QString& releaseText) {
    bool ok = false;
    const double value = releaseText.toDouble(&ok);
    return ok && value >= 0.1 && value < 1.31;
}

PanelIdentity CheckPanelIdentity(TComm& port, const LinkParams& params) {
    PanelIdentity found;
    std::array<std::uint8_t, 2> identity{};
    if (!ReadRange(kIdentityAddress, 2, identity, port, params)) return found;
    found.release = ReleaseText(identity[0]);
    found.releaseSupported = IsReleaseSupported(found.release);
    found.model = panel::PanelTypeOfModel(identity[1]);
    found.outcome = found.model && panel::PanelTypeByte(*found.model) == params.TipoCentrale
                        ? PanelIdentity::Outcome::SameModel
                        : PanelIdentity::Outcome::OtherModel;
    return found;
}

}  // namespace talvo::link
