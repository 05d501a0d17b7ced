#include "common/transfer/PortSession.h"

#include "common/link/FrameLog.h"

namespace talvo::transfer {

bool EnsurePortOpen(link::TComm& port, const link::LinkParams& params) {
    if (!port.isOpen()) {
        if (!port.frameLog)
            port.frameLog = link::FrameLog::fromUserSettings(LayeredSettings(port.settingsKeys),
                                                             port.timeSource());
        if (!link::CommOpen(port)) {
            params.dialogs->showMessage(
                params.describe({link::LinkFailure::Kind::PortUnavailable, 0}),
                MessageKind::Warning, MessageButtons::Ok, 0);
            return false;
        }
    }
    link::HoldModemLinesInactive(port);
    return port.isOpen();
}

}  // namespace talvo::transfer
