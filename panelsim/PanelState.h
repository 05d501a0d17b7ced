#pragma once

#include "common/panel/EventRing.h"
#include "panelsim/PanelConditions.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace talvo::panelsim {

using panel::PanelEvent;

struct ExpansionBoard {
    bool fitted = false;
    std::array<std::uint8_t, 56> image{};    // zone block and option bit planes
    std::array<std::uint8_t, 8> readings{};  // live analog values of its zones
};

struct ExtinguishingModule {
    bool fitted = false;
    std::array<std::uint8_t, 10> data{};
};

struct LcdKeypad {
    bool fitted = false;
    std::map<int, QByteArray> texts;  // numbered texts; 2-26 are zone names
    int selectedText = 0;
};

// Everything the simulated panel holds, independent of the line it talks on.
struct PanelState {
    static constexpr std::size_t kMailboxSize = 18;

    std::uint8_t model = 8;  // 2, 4 or 8 zones
    std::uint8_t releaseByte = 0x13;
    std::vector<std::uint8_t> memory = std::vector<std::uint8_t>(0x8000, 0);
    std::array<std::uint8_t, kMailboxSize> mailbox{};
    std::array<std::uint8_t, 9> readings{};  // 8 panel-board zones and one more value
    std::int64_t clockOffsetSeconds = 0;     // panel clock minus host clock
    std::array<ExpansionBoard, 2> expansions;
    std::array<ExtinguishingModule, 2> modules;
    std::array<LcdKeypad, 4> keypads;
    PanelConditions conditions;  // alarms and faults as the status block shows them

    // A panel as delivered: devices fitted as the model allows, readings in
    // the quiet range, an empty event ring.
    static PanelState factoryDefault(std::uint8_t model, std::uint8_t releaseByte);

    // Ring size and pointer width follow the release: 1000 slots and a
    // 16-bit pointer from 1.3 on, else 50 slots and a one-byte pointer.
    [[nodiscard]] bool largeEventRing() const { return releaseByte >= 0x13; }
    [[nodiscard]] int eventSlotCount() const {
        return largeEventRing() ? panel::kLongEventRingSlots : panel::kShortEventRingSlots;
    }
    [[nodiscard]] int eventPointer() const;
    void setEventPointer(int pointer);
    [[nodiscard]] PanelEvent eventAt(int slot) const;
    void setEventAt(int slot, const PanelEvent& event);
    // Writes the next slot after the pointer and moves the pointer onto it.
    void appendEvent(const PanelEvent& event);
    // Stored events, oldest first, empty slots left out (the ring as the
    // console decodes it).
    [[nodiscard]] std::vector<PanelEvent> events() const;
    // Empties the ring and stores `events` (the newest N when more).
    void setEvents(const std::vector<PanelEvent>& events);
};

}  // namespace talvo::panelsim
