#include "panelsim/PanelState.h"

#include "common/panel/PanelModel.h"

#include <algorithm>
#include <span>

namespace talvo::panelsim {

namespace {

std::size_t slotOffset(int slot) {
    return static_cast<std::size_t>(panel::kEventSlotsAddress + slot * panel::kEventSlotBytes);
}

}  // namespace

PanelState PanelState::factoryDefault(std::uint8_t model, std::uint8_t releaseByte) {
    PanelState state;
    state.model = model;
    state.releaseByte = releaseByte;
    state.readings.fill(0x80);
    for (ExtinguishingModule& module : state.modules) module.fitted = true;
    const auto modelCode = panel::PanelTypeOfModel(model);
    if (modelCode && panel::HasRemoteDevices(*modelCode)) {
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
    return panel::DecodeEventPointer(std::span(memory).subspan(panel::kEventPointerAddress, 2),
                                     largeEventRing());
}

void PanelState::setEventPointer(int pointer) {
    if (largeEventRing()) {
        memory[panel::kEventPointerAddress] = static_cast<std::uint8_t>(pointer >> 8);
        memory[panel::kEventPointerAddress + 1] = static_cast<std::uint8_t>(pointer & 0xFF);
    } else {
        memory[panel::kEventPointerAddress] = static_cast<std::uint8_t>(pointer);
    }
}

PanelEvent PanelState::eventAt(int slot) const {
    return panel::DecodeEventSlot(
        std::span(memory).subspan(slotOffset(slot), panel::kEventSlotBytes));
}

void PanelState::setEventAt(int slot, const PanelEvent& event) {
    const auto bytes = panel::EncodeEventSlot(event);
    std::copy(bytes.begin(), bytes.end(),
              memory.begin() + static_cast<std::ptrdiff_t>(slotOffset(slot)));
}

void PanelState::appendEvent(const PanelEvent& event) {
    const int next = (eventPointer() + 1) % eventSlotCount();
    setEventAt(next, event);
    setEventPointer(next);
}

std::vector<PanelEvent> PanelState::events() const {
    const auto ring = std::span(memory).subspan(
        panel::kEventSlotsAddress,
        static_cast<std::size_t>(eventSlotCount() * panel::kEventSlotBytes));
    // appendEvent wraps a pointer beyond the ring the same way.
    std::vector<PanelEvent> result =
        panel::DecodeEventRing(ring, eventPointer() % eventSlotCount());
    std::erase_if(result, [](const PanelEvent& event) { return event.isEmpty(); });
    return result;
}

void PanelState::setEvents(const std::vector<PanelEvent>& events) {
    const int ringSize = eventSlotCount();
    for (int slot = 0; slot < ringSize; ++slot) setEventAt(slot, panel::kEmptyEventSlot);
    // An empty ring points at its last slot, so the first event lands in slot 0.
    setEventPointer(ringSize - 1);
    const std::size_t keep = std::min(events.size(), static_cast<std::size_t>(ringSize));
    for (auto it = events.end() - static_cast<std::ptrdiff_t>(keep); it != events.end(); ++it)
        appendEvent(*it);
}

}  // namespace talvo::panelsim
