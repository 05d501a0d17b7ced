#pragma once

#include "common/platform/Clock.h"
#include "panelsim/Faults.h"
#include "panelsim/FrameParser.h"
#include "panelsim/PanelState.h"
#include "panelsim/Personality.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace talvo::panelsim {

// What the panel puts on the line after a request.
struct Transmission {
    std::vector<std::uint8_t> bytes;
    int delayMs = 0;                  // held back this long before the first byte
    bool unplug = false;              // the line goes away instead
    int replugAfterMs = kNoArgument;  // ... and comes back after this long; else stays away
};

// A panel behind one line: frames in, answers out, with the injected faults
// applied. Knows nothing of pseudo-terminals, so tests drive it in-process.
class SimulatedPanel {
public:
    SimulatedPanel(PanelState state, std::unique_ptr<Personality> personality, FaultPlan faults,
                   const Clock& clock);

    // Bytes from the line; returns the answers to every request they complete.
    std::vector<Transmission> receive(std::span<const std::uint8_t> bytes);
    // The line went quiet: a half-received frame is dropped.
    void lineIdle();

    [[nodiscard]] PanelState& state() { return state_; }
    [[nodiscard]] const PanelState& state() const { return state_; }
    [[nodiscard]] int exchanges() const { return faults_.exchangesSeen(); }
    [[nodiscard]] bool midFrame() const { return parser_.midFrame(); }

private:
    Transmission handle(const Request& request);

    PanelState state_;
    std::unique_ptr<Personality> personality_;
    FaultPlan faults_;
    const Clock& clock_;
    FrameParser parser_;
};

}  // namespace talvo::panelsim
