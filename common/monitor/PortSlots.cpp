#include "common/monitor/PortSlots.h"

namespace talvo::monitor {

PortAssignment AssignPortSlots(const Panels& panels) {
    PortAssignment result;
    for (int p = 0; p < kPanelCount; ++p) {
        const int com = panels[static_cast<std::size_t>(p)].Com;
        if (com == 0) continue;
        if (com < 1 || com > kPortCount) {
            result.panels[static_cast<std::size_t>(p)].port = PanelPort::InvalidPort;
            continue;
        }
        result.ports[static_cast<std::size_t>(com - 1)] = {p, 1};
    }
    // Each configured panel learns whether it kept its slot, and if not,
    // who took it (the last panel on that port).
    for (int p = 0; p < kPanelCount; ++p) {
        const int com = panels[static_cast<std::size_t>(p)].Com;
        if (com < 1 || com > kPortCount) continue;
        const int owner = result.ports[static_cast<std::size_t>(com - 1)].panel;
        result.panels[static_cast<std::size_t>(p)] =
            owner == p ? PanelPortState{PanelPort::Polled, kNoPanel}
                       : PanelPortState{PanelPort::PortTaken, owner};
    }
    return result;
}

}  // namespace talvo::monitor
