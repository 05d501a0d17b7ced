#include "common/monitor/poll/CommandBuffer.h"

#include <algorithm>
#include <utility>

namespace talvo::monitor {

bool PanelCommand::pending() const {
    return evacuate || std::any_of(keys.begin(), keys.end(), [](std::uint8_t b) { return b != 0; });
}

std::optional<PanelCommand> CommandBuffer::add(int panel, const KeyBytes& keys, bool evacuate) {
    std::optional<PanelCommand> dropped;
    if (waiting_.pending() && waiting_.panel != panel) dropped = drop();
    waiting_.panel = panel;
    for (std::size_t i = 0; i < keys.size(); ++i) waiting_.keys[i] |= keys[i];
    waiting_.evacuate = waiting_.evacuate || evacuate;
    return dropped;
}

std::optional<PanelCommand> CommandBuffer::drop() {
    if (!waiting_.pending()) return std::nullopt;
    return std::exchange(waiting_, PanelCommand{});
}

std::optional<PanelCommand> CommandBuffer::take(int panel) {
    if (!pendingFor(panel)) return std::nullopt;
    return std::exchange(waiting_, PanelCommand{});
}

bool CommandBuffer::pendingFor(int panel) const {
    return waiting_.pending() && waiting_.panel == panel;
}

}  // namespace talvo::monitor
