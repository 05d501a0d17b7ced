#include "link/PortSession.h"

#include "link/FrameLog.h"

namespace talvo {

bool EnsurePortOpen(TComm& port, const LinkParams& params) {
    if (!port.isOpen()) {
        if (!port.frameLog) port.frameLog = FrameLog::fromUserSettings(port.timeSource());
        if (!CommOpen(port)) {
            params.dialogs->showMessage(params.lookup(10205), MessageKind::Warning,
                                        MessageButtons::Ok, 0);
            return false;
        }
    }
    (void)port.handle->setDtr(false);
    return port.isOpen();
}

}  // namespace talvo
