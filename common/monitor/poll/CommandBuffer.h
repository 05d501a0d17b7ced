#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace talvo::monitor {

// Keys the operator pressed for one panel, waiting to be sent: bytes 0..2
// zone keys, 3..5 zone keys with the test toggle, 6 the panel keys (bit 0
// silence, 1 acknowledge, 3 reset, 4 night mode, 5 warning-device output
// disable, 6 NAC outputs disable), and a pending evacuation.
using KeyBytes = std::array<std::uint8_t, 7>;

struct PanelCommand {
    int panel = -1;
    KeyBytes keys{};
    bool evacuate = false;

    [[nodiscard]] bool pending() const;
};

// The commands belong to the panel they were given for: a key for another
// panel does not join them, it replaces them, and the caller tells the
// operator that the earlier ones were dropped.
class CommandBuffer {
public:
    // Adds keys (ORed in) and an evacuation for `panel`. Returns the command
    // that was dropped because it was for another panel.
    std::optional<PanelCommand> add(int panel, const KeyBytes& keys, bool evacuate);
    // Drops what is waiting; returns it when something was.
    std::optional<PanelCommand> drop();
    // Takes what is waiting for `panel`, leaving the buffer empty.
    [[nodiscard]] std::optional<PanelCommand> take(int panel);

    [[nodiscard]] bool pendingFor(int panel) const;
    [[nodiscard]] const PanelCommand& waiting() const { return waiting_; }

private:
    PanelCommand waiting_;
};

}  // namespace talvo::monitor
