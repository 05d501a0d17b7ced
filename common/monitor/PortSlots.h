#pragma once

#include "common/monitor/MonitorRecords.h"

#include <array>
#include <cstdint>

namespace talvo::monitor {

inline constexpr int kPortCount = 8;  // slot k serves port COM(k+1)
inline constexpr int kNoPanel = 255;

// The start of a port slot as set up from the panels' `Com`; the polling
// engine takes it from there.
struct PortSlot {
    int panel = kNoPanel;
    std::uint8_t state = 0;  // 1 = open the port

    friend bool operator==(const PortSlot&, const PortSlot&) = default;
};

// What happened to one panel's `Com` when the port slots were handed out.
enum class PanelPort {
    NotConfigured,  // Com 0
    Polled,         // its slot polls it
    PortTaken,      // a later panel with the same Com owns the slot
    InvalidPort,    // Com outside 1..8
};

struct PanelPortState {
    PanelPort port = PanelPort::NotConfigured;
    int owner = kNoPanel;  // PortTaken: the panel that owns the slot

    // Only a polled panel is monitored; the tree shows every other panel
    // with a Com as not monitored instead of as quiet.
    [[nodiscard]] bool monitored() const { return port == PanelPort::Polled; }

    friend bool operator==(const PanelPortState&, const PanelPortState&) = default;
};

struct PortAssignment {
    std::array<PortSlot, kPortCount> ports;
    std::array<PanelPortState, kPanelCount> panels;
};

// For each panel in order 0..7 with a Com, slot Com-1 gets that panel (a
// later panel on the same port takes the slot from an earlier one, which
// is then not monitored).
[[nodiscard]] PortAssignment AssignPortSlots(const Panels& panels);

}  // namespace talvo::monitor
