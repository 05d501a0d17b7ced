#include "tests/support/link/SimulatedLine.h"

#include "common/transfer/LinkFailureText.h"
#include "panelsim/ConfigPortPersonality.h"

#include <gtest/gtest.h>

namespace talvo::test {

using std::chrono::milliseconds;

SimulatedLine::SimulatedLine(panelsim::SimulatedPanel& panel, VirtualClock& clock)
    : panel_(panel), clock_(clock) {}

int SimulatedLine::dueCount() const {
    int count = 0;
    for (const Incoming& byte : incoming_) {
        if (byte.due > clock_.now()) break;
        ++count;
    }
    return count;
}

int SimulatedLine::available() { return dueCount(); }

int SimulatedLine::read(std::span<std::uint8_t> buffer) {
    const auto count = std::min(buffer.size(), static_cast<std::size_t>(dueCount()));
    for (std::size_t i = 0; i < count; ++i) {
        buffer[i] = incoming_.front().value;
        incoming_.pop_front();
    }
    return static_cast<int>(count);
}

int SimulatedLine::write(std::span<const std::uint8_t> bytes) {
    if (lost_) return -1;
    if (failingWrites_ != 0) {
        lineErrors_ = failingWrites_;
        return -1;
    }
    // A frame left incomplete for a while is dropped, as the panel does.
    if (panel_.midFrame() && clock_.now() - lastWrite_ > milliseconds(100)) panel_.lineIdle();
    lastWrite_ = clock_.now();
    written_.insert(written_.end(), bytes.begin(), bytes.end());
    if (transcript_) transcript_->insert(transcript_->end(), bytes.begin(), bytes.end());
    for (std::uint8_t stray : std::exchange(strays_, {}))
        incoming_.push_back({clock_.now(), stray});
    for (panelsim::Transmission& answer : panel_.receive(bytes)) {
        if (answer.unplug) {
            lost_ = true;
            incoming_.clear();
            if (onUnplug_) onUnplug_(answer.replugAfterMs);
            return -1;
        }
        const Clock::TimePoint due = clock_.now() + latency_ + milliseconds(answer.delayMs);
        for (std::uint8_t byte : answer.bytes) incoming_.push_back({due, byte});
    }
    return static_cast<int>(bytes.size());
}

void SimulatedLine::inject(std::span<const std::uint8_t> bytes) {
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it)
        incoming_.push_front({clock_.now(), *it});
}

void SimulatedLine::waitForInput(int count, Clock::Duration timeout) {
    const Clock::TimePoint limit = clock_.now() + timeout;
    Clock::TimePoint arrival = limit;
    if (!lost_ && static_cast<int>(incoming_.size()) >= count && count > 0)
        arrival = std::min(
            limit, std::max(clock_.now(), incoming_[static_cast<std::size_t>(count - 1)].due));
    clock_.advance(std::chrono::ceil<milliseconds>(arrival - clock_.now()));
}

bool SimulatedLine::setDtr(bool active) {
    if (!dtrSupported_) return false;
    dtr_ = active;
    return true;
}

bool SimulatedLine::setRts(bool active) {
    if (!dtrSupported_) return false;
    rts_ = active;
    return true;
}

std::vector<SimulatedLine::Exchange> SimulatedLine::exchanges() const {
    return ExchangesIn(written_);
}

std::vector<SimulatedLine::Exchange> SimulatedLine::ExchangesIn(
    const std::vector<std::uint8_t>& written) {
    // Re-parse what was written with the panel's own parser.
    std::vector<Exchange> result;
    panelsim::FrameParser parser;
    for (std::uint8_t byte : written)
        if (auto request = parser.push(byte))
            result.push_back({request->isRead, request->address, request->count});
    return result;
}

LinkFixture::LinkFixture(panelsim::PanelState state, const QString& faults,
                         std::unique_ptr<panelsim::Personality> personality) {
    QString error;
    auto plan = panelsim::FaultPlan::parse(faults, 7, &error);
    EXPECT_TRUE(plan.has_value()) << error.toStdString();
    if (!personality) personality = std::make_unique<panelsim::ConfigPortPersonality>();
    panel = std::make_unique<panelsim::SimulatedPanel>(std::move(state), std::move(personality),
                                                       plan.value_or(panelsim::FaultPlan{}), clock);
    port.clock = &clock;
    port.opener = [this](link::TComm&, QString* reason) -> std::unique_ptr<link::CommDevice> {
        if (unpluggedUntil) {
            if (!*unpluggedUntil || clock.now() < **unpluggedUntil) {
                if (reason) *reason = QStringLiteral("No such device");
                return nullptr;
            }
            unpluggedUntil.reset();
        }
        auto device = std::make_unique<SimulatedLine>(*panel, clock);
        device->copyWritesTo(&transcript);
        device->onUnplug([this](int replugAfterMs) {
            unpluggedUntil = replugAfterMs < 0 ? std::optional<Clock::TimePoint>{}
                                               : clock.now() + milliseconds(replugAfterMs);
        });
        line_ = device.get();
        return device;
    };
    params.clock = &clock;
    params.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
    params.text = NumberedText;
    params.wordFailure = transfer::LinkFailureWording(NumberedText);
}

void LinkFixture::open() { ASSERT_TRUE(link::CommOpen(port)) << port.lastError.toStdString(); }

QString NumberedText(int number) { return QStringLiteral("T%1").arg(number); }

}  // namespace talvo::test
