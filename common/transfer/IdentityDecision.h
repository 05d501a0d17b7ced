#pragma once

#include "common/link/LinkParams.h"
#include "common/link/PanelIdentity.h"

namespace talvo::transfer {

// Settles what the identity check found with the user, through
// params.dialogs (required): a failed read is shown as a read error; another
// model asks whether to take it over; an unsupported release is refused.
// Writes the release (and a taken-over model) into params.Rel_firmware and
// params.TipoCentrale, calling params.refreshTitle after each change the
// window shows. Returns whether the transfer may go on; when it may not,
// the progress window is hidden.
[[nodiscard]] bool SettlePanelIdentity(const link::PanelIdentity& found, link::LinkParams& params);

}  // namespace talvo::transfer
