#include "common/transfer/IdentityDecision.h"

#include "common/i18n/ConsoleText.h"
#include "common/link/Frames.h"
#include "common/link/TransferErrors.h"

namespace talvo::transfer {

namespace {

void refresh(const link::LinkParams& params) {
    if (params.refreshTitle) params.refreshTitle();
}

void hideProgress(const link::LinkParams& params) { params.post(ProgressAction::Hide); }

// The release decides alone once the model is settled.
bool settleRelease(const link::PanelIdentity& found, link::LinkParams& params) {
    if (found.releaseSupported) {
        params.Rel_firmware = found.release;
        refresh(params);
        return true;
    }
    hideProgress(params);
    params.dialogs->showMessage(
        params.describe({link::LinkFailure::Kind::UnsupportedRelease, link::kIdentityAddress}),
        MessageKind::Error, MessageButtons::Ok, 0);
    return false;
}

}  // namespace

bool SettlePanelIdentity(const link::PanelIdentity& found, link::LinkParams& params) {
    using Outcome = link::PanelIdentity::Outcome;
    switch (found.outcome) {
        case Outcome::Unreadable: {
            const QString message =
                link::TransferErrorText(link::TransferKind::Read, link::kIdentityAddress, params);
            params.dialogs->showMessage(message, MessageKind::Warning, MessageButtons::Ok, 0);
            hideProgress(params);
            return false;
        }
        case Outcome::SameModel:
            return settleRelease(found, params);
        case Outcome::OtherModel:
            break;
    }
    // The question names both models, so the user knows what Yes takes over.
    QString question =
        params.describe({link::LinkFailure::Kind::ModelDiffers, link::kIdentityAddress});
    if (params.modelName && found.model)
        question +=
            QLatin1Char('\n') + params.lookup(i18n::kModelsComparedText)
                                    .arg(params.modelName(panel::PanelTypeByte(*found.model)),
                                         params.modelName(params.TipoCentrale));
    const DialogAnswer answer =
        params.dialogs->showMessage(question, MessageKind::Confirmation, MessageButtons::YesNo, 0);
    if (answer == DialogAnswer::Yes) {
        if (found.model) params.TipoCentrale = panel::PanelTypeByte(*found.model);
        const bool proceed = settleRelease(found, params);
        // The model changed even when the release is refused.
        if (!proceed) refresh(params);
        return proceed;
    }
    // Refused: the release is kept, the panel type stays the customer's.
    hideProgress(params);
    params.Rel_firmware = found.release;
    refresh(params);
    return false;
}

}  // namespace talvo::transfer
