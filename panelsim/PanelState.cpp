#include "panelsim/PanelState.h"

#include <algorithm>

namespace talvo::panelsim {

namespace {
constexpr PanelEvent kEmptySlot{0xFFFF, 0xFFFF, 0xFF, 0xFF};
}

PanelState PanelState::factoryDefault(std::uint8_t model, std::uint8_t releaseByte) {
    PanelState state;
    state.model = model;
    state.releaseByte = releaseByte;
    state.readings.fill(0x80);
    for (ExtinguishingModule& module : state.modules) module.fitted = true;
    if (model == 8) {
        for (ExpansionBoard& board : state.expansions) {
            board.fitted = true;
            board.readings.fill(0x80);
        }
        for (LcdKeypad& keypad : state.keypads) keypad.fitted = true;
    }
    state.setEvents({});
    return state;
}

int PanelState::eventPointer() const {
    if (largeEventRing())
        return (memory[kEventPointerAddress] << 8) | memory[kEventPointerAddress + 1];
    return memory[kEventPointerAddress];
}

void PanelState::setEventPointer(int pointer) {
    if (largeEventRing()) {
        memory[kEventPointerAddress] = static_cast<std::uint8_t>(pointer >> 8);
        memory[kEventPointerAddress + 1] = static_cast<std::uint8_t>(pointer & 0xFF);
    } else {
        memory[kEventPointerAddress] = static_cast<std::uint8_t>(pointer);
    }
}

PanelEvent PanelState::eventAt(int slot) const {
    const auto base = static_cast<std::size_t>(kEventSlotsAddress + slot * kEventSlotSize);
    return {static_cast<std::uint16_t>((memory[base] << 8) | memory[base + 1]),
            static_cast<std::uint16_t>((memory[base + 2] << 8) | memory[base + 3]),
            memory[base + 4], memory[base + 5]};
}

void PanelState::setEventAt(int slot, const PanelEvent& event) {
    const auto base = static_cast<std::size_t>(kEventSlotsAddress + slot * kEventSlotSize);
    memory[base] = static_cast<std::uint8_t>(event.time >> 8);
    memory[base + 1] = static_cast<std::uint8_t>(event.time & 0xFF);
    memory[base + 2] = static_cast<std::uint8_t>(event.date >> 8);
    memory[base + 3] = static_cast<std::uint8_t>(event.date & 0xFF);
    memory[base + 4] = event.code;
    memory[base + 5] = event.argument;
}

bool PanelState::isEmptySlot(const PanelEvent& event) { return event == kEmptySlot; }

void PanelState::appendEvent(const PanelEvent& event) {
    const int next = (eventPointer() + 1) % eventSlotCount();
    setEventAt(next, event);
    setEventPointer(next);
}

std::vector<PanelEvent> PanelState::events() const {
    const int ringSize = eventSlotCount();
    const int newest = eventPointer() % ringSize;
    std::vector<PanelEvent> result;
    for (int i = 1; i <= ringSize; ++i) {
        const PanelEvent event = eventAt((newest + i) % ringSize);
        if (!isEmptySlot(event)) result.push_back(event);
    }
    return result;
}

void PanelState::setEvents(const std::vector<PanelEvent>& events) {
    const int ringSize = eventSlotCount();
    for (int slot = 0; slot < ringSize; ++slot) setEventAt(slot, kEmptySlot);
    // An empty ring points at its last slot, so the first event lands in slot 0.
    setEventPointer(ringSize - 1);
    const std::size_t keep = std::min(events.size(), static_cast<std::size_t>(ringSize));
    for (auto it = events.end() - static_cast<std::ptrdiff_t>(keep); it != events.end(); ++it)
        appendEvent(*it);
}

}  // namespace talvo::panelsim
