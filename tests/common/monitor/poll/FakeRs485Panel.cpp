#include "tests/common/monitor/poll/FakeRs485Panel.h"

#include "common/panel/FrameChecksum.h"

#include <algorithm>

namespace talvo::test {

namespace {

constexpr auto kLineDelay = std::chrono::milliseconds(20);

int frameLength(const std::vector<std::uint8_t>& header) {
    const int count = (header[3] | header[4] << 8) + 1;
    return header[0] == 0x0F ? 6 + count + 1 : 6;
}

std::uint16_t addressOf(const std::vector<std::uint8_t>& frame) {
    return static_cast<std::uint16_t>(frame[1] | frame[2] << 8);
}

}  // namespace

class FakeRs485Panel::Line final : public link::CommDevice {
public:
    explicit Line(FakeRs485Panel& panel) : panel_(panel) {}

    int available() override {
        if (panel_.unplugged) return -1;
        const auto now = panel_.clock_.now();
        return static_cast<int>(std::count_if(panel_.incoming_.begin(), panel_.incoming_.end(),
                                              [&](const Incoming& in) { return in.due <= now; }));
    }
    int read(std::span<std::uint8_t> buffer) override {
        const int count = std::min(available(), static_cast<int>(buffer.size()));
        for (int i = 0; i < count; ++i) {
            buffer[static_cast<std::size_t>(i)] = panel_.incoming_.front().value;
            panel_.incoming_.pop_front();
        }
        return std::max(count, 0);
    }
    int write(std::span<const std::uint8_t> bytes) override {
        if (panel_.unplugged) return -1;
        for (std::uint8_t byte : bytes) panel_.receive(byte);
        return static_cast<int>(bytes.size());
    }
    void waitForInput(int, Clock::Duration) override {}
    bool lineLost() const override { return panel_.unplugged; }
    bool setDtr(bool) override { return false; }
    std::uint32_t takeLineErrors() override { return 0; }
    QString systemError() const override { return QStringLiteral("unplugged"); }
    bool close() override {
        panel_.lineOpen_ = false;
        return true;
    }

private:
    FakeRs485Panel& panel_;
};

FakeRs485Panel::FakeRs485Panel(VirtualClock& clock) : clock_(clock) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        ring[i].bytes[6] = monitor::EventRecord::kEmptyCode;
        ring[i].bytes[8] = static_cast<std::uint8_t>(i);
    }
}

std::unique_ptr<link::CommDevice> FakeRs485Panel::open(link::OpenFailure* failure) {
    ++opens_;
    if (refuseOpen != link::OpenFailure::None || unplugged) {
        *failure = unplugged ? link::OpenFailure::NotFound : refuseOpen;
        return nullptr;
    }
    lineOpen_ = true;
    partial_.clear();
    incoming_.clear();
    return std::make_unique<Line>(*this);
}

void FakeRs485Panel::logEvent(std::uint8_t eventCode, std::uint8_t argument, int days,
                              int minutes) {
    newest = (newest + 1) % 50;
    auto& bytes = ring[static_cast<std::size_t>(newest)].bytes;
    bytes = {0,
             0,
             static_cast<std::uint8_t>(minutes >> 8),
             static_cast<std::uint8_t>(minutes),
             static_cast<std::uint8_t>(days >> 8),
             static_cast<std::uint8_t>(days),
             eventCode,
             argument,
             static_cast<std::uint8_t>(newest)};
}

int FakeRs485Panel::framesAt(std::uint8_t command, std::uint16_t address) const {
    return static_cast<int>(std::count_if(frames.begin(), frames.end(), [&](const auto& frame) {
        return frame[0] == command && addressOf(frame) == address;
    }));
}

void FakeRs485Panel::receive(std::uint8_t byte) {
    partial_.push_back(byte);
    if (partial_.size() < 6 || static_cast<int>(partial_.size()) < frameLength(partial_)) return;
    std::vector<std::uint8_t> frame = std::move(partial_);
    partial_.clear();
    frames.push_back(frame);
    if (!mute) answer(frame);
}

void FakeRs485Panel::reply(std::vector<std::uint8_t> bytes) {
    bytes.resize(bytes.size() - static_cast<std::size_t>(std::min<int>(shortBy, bytes.size())));
    for (std::uint8_t byte : bytes) incoming_.push_back({clock_.now() + kLineDelay, byte});
}

void FakeRs485Panel::answer(const std::vector<std::uint8_t>& frame) {
    const std::uint16_t address = addressOf(frame);
    std::vector<std::uint8_t> out(frame.begin(), frame.begin() + 6);
    if (frame[0] == 0xF0) {
        std::vector<std::uint8_t> data;
        if (address == 0x0000) data.assign(status.begin(), status.end());
        if (address == 0x8000) data.assign(code.begin(), code.end());
        if (address == 0x002C) {
            data.assign(mailbox_.begin(), mailbox_.end());
            if (readsLeftUnserved_ > 0 || neverServes) {
                data[8] = monitor::EventRecord::kNotServed;
                --readsLeftUnserved_;
            }
        }
        out.insert(out.end(), data.begin(), data.end());
        std::uint8_t sum = panel::FrameChecksum(data);
        if (badSumAt.contains(address)) ++sum;
        out.push_back(sum);
        reply(std::move(out));
        return;
    }
    const std::span<const std::uint8_t> data(frame.data() + 6, frame.size() - 7);
    if (address == 0x002C) {
        std::copy(data.begin(), data.end(), mailbox_.begin());
        if (data[0] == 0x00) requestedIndexes.push_back(data[1]);
    } else if (address == 0x0000 && (data[0] & 0x02) != 0) {
        if (mailbox_[0] == 0x01) {
            Command done{};
            std::copy_n(mailbox_.begin() + 1, 7, done.keys.begin());
            done.evacuate = (data[0] & 0x18) == 0x18;
            commands.push_back(done);
        } else {
            const int asked = mailbox_[1] < 50 ? mailbox_[1] : newest;
            mailbox_ = ring[static_cast<std::size_t>(asked)].bytes;
            readsLeftUnserved_ = unservedReads;
        }
        if (wrongTriggerEcho) out[5] ^= 0x01;
    }
    reply(std::move(out));
}

}  // namespace talvo::test
