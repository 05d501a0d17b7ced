#include "common/link/PanelIdentity.h"

#include "common/link/Frames.h"
#include "common/link/Protocol.h"
#include "common/link/TransferErrors.h"

#include <array>

namespace talvo::link {

namespace {

void refresh(const LinkParams& params) {
    if (params.refreshTitle) params.refreshTitle();
}

void hideProgress(const LinkParams& params) { params.post(ProgressAction::Hide); }

}  // namespace

QString ReleaseText(std::uint8_t releaseByte) {
    return QStringLiteral("%1.%2").arg(releaseByte >> 4).arg(releaseByte & 0x0F).left(4);
}

bool IsReleaseSupported(const QString& releaseText) {
    bool ok = false;
    const double value = releaseText.toDouble(&ok);
    return ok && value >= 0.1 && value < 1.31;
}

int CheckPanelIdentity(TComm& port, LinkParams& params) {
    std::array<std::uint8_t, 2> identity{};
    if (!ReadRange(kIdentityAddress, 2, identity, port, params)) {
        const QString message = TransferErrorText(TransferKind::Read, kIdentityAddress, params);
        params.dialogs->showMessage(message, MessageKind::Warning, MessageButtons::Ok, 0);
        hideProgress(params);
        return kAbandon;
    }
    const QString release = ReleaseText(identity[0]);
    const std::optional<panel::PanelTypeCode> model = panel::PanelTypeOfModel(identity[1]);
    const bool supported = IsReleaseSupported(release);

    auto settle = [&]() {
        if (supported) {
            params.Rel_firmware = release;
            refresh(params);
            return kProceed;
        }
        hideProgress(params);
        params.dialogs->showMessage(
            params.describe({LinkFailure::Kind::UnsupportedRelease, kIdentityAddress}),
            MessageKind::Error, MessageButtons::Ok, 0);
        return kAbandon;
    };

    if (model && panel::PanelTypeByte(*model) == params.TipoCentrale) return settle();

    const DialogAnswer answer = params.dialogs->showMessage(
        params.describe({LinkFailure::Kind::ModelDiffers, kIdentityAddress}),
        MessageKind::Confirmation, MessageButtons::YesNo, 0);
    if (answer == DialogAnswer::Yes) {
        if (model) params.TipoCentrale = panel::PanelTypeByte(*model);
        const int result = settle();
        if (result != kProceed) refresh(params);
        return result;
    }
    // Refused: the release is kept, the panel type stays the customer's.
    hideProgress(params);
    params.Rel_firmware = release;
    refresh(params);
    return kAbandon;
}

}  // namespace talvo::link
