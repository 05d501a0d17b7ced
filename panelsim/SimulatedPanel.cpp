#include "panelsim/SimulatedPanel.h"

namespace talvo::panelsim {

SimulatedPanel::SimulatedPanel(PanelState state, std::unique_ptr<Personality> personality,
                               FaultPlan faults, const Clock& clock)
    : state_(std::move(state)),
      personality_(std::move(personality)),
      faults_(std::move(faults)),
      clock_(clock) {}

std::vector<Transmission> SimulatedPanel::receive(std::span<const std::uint8_t> bytes) {
    std::vector<Transmission> out;
    for (std::uint8_t byte : bytes) {
        if (std::optional<Request> request = parser_.push(byte)) {
            Transmission answer = handle(*request);
            if (answer.unplug || !answer.bytes.empty()) out.push_back(std::move(answer));
        }
    }
    return out;
}

void SimulatedPanel::lineIdle() { parser_.reset(); }

Transmission SimulatedPanel::handle(const Request& request) {
    const ExchangeFaults faults = faults_.next();
    Transmission out;
    if (faults.unplug) {
        out.unplug = true;
        out.replugAfterMs = faults.replugAfterMs;
        return out;
    }
    if (faults.noEcho) return out;
    // A write whose bytes did not all arrive intact is never carried out.
    if (!request.isRead && (!request.dataChecksumOk || faults.wrongSum || faults.dropByte))
        return out;

    ExchangeConditions conditions;
    conditions.hostTime = clock_.currentDateTime();
    conditions.silentDevices.insert(faults.silentDevices.begin(), faults.silentDevices.end());
    conditions.unservedReads = faults.unservedReads;
    out.bytes = personality_->answer(request, state_, conditions);
    // A mute panel acts on the request; only its transmitter stays silent.
    if (faults.mute) out.bytes.clear();
    if (out.bytes.empty()) return out;

    if (faults.wrongEcho) out.bytes[5] ^= 0x5A;
    if (request.isRead && out.bytes.size() > 6) {
        if (faults.wrongSum) ++out.bytes.back();
        if (faults.dropByte) out.bytes.erase(out.bytes.begin() + 6 + request.count / 2);
    }
    if (faults.noiseBytes > 0) {
        std::vector<std::uint8_t> noise;
        for (int i = 0; i < faults.noiseBytes; ++i) noise.push_back(faults_.randomByte());
        out.bytes.insert(out.bytes.begin(), noise.begin(), noise.end());
    }
    out.delayMs = faults.delayMs;
    return out;
}

}  // namespace talvo::panelsim
