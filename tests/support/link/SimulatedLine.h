#pragma once

#include "common/link/CommDevice.h"
#include "common/link/LinkParams.h"
#include "common/link/SerialPort.h"
#include "common/platform/Clock.h"
#include "panelsim/SimulatedPanel.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace talvo::test {

// A serial line to an in-process simulated panel, running in virtual time:
// waiting advances the virtual clock to the moment the awaited bytes arrive
// or the time-out ends, so protocol tests never wait for real.
class SimulatedLine final : public link::CommDevice {
public:
    SimulatedLine(panelsim::SimulatedPanel& panel, VirtualClock& clock);

    int available() override;
    int read(std::span<std::uint8_t> buffer) override;
    int write(std::span<const std::uint8_t> bytes) override;
    void waitForInput(int count, Clock::Duration timeout) override;
    bool lineLost() const override { return lost_; }
    bool setDtr(bool active) override;
    bool setRts(bool active) override;
    std::uint32_t takeLineErrors() override { return std::exchange(lineErrors_, 0u); }
    QString systemError() const override { return QStringLiteral("simulated failure"); }
    bool close() override { return true; }

    // Every byte the console wrote, in order.
    [[nodiscard]] const std::vector<std::uint8_t>& written() const { return written_; }
    // Headers of the exchanges the console started: (address, count) pairs.
    struct Exchange {
        bool isRead;
        std::uint16_t address;
        int count;
    };
    [[nodiscard]] std::vector<Exchange> exchanges() const;
    [[nodiscard]] static std::vector<Exchange> ExchangesIn(
        const std::vector<std::uint8_t>& written);
    // Also appends every written byte to `transcript`, which outlives the
    // line when the port is closed.
    void copyWritesTo(std::vector<std::uint8_t>* transcript) { transcript_ = transcript; }
    // Bytes that reach the console without a request, ahead of everything queued.
    void inject(std::span<const std::uint8_t> bytes);
    // Bytes that arrive together with the next write, ahead of its answer.
    void injectWithNextWrite(std::vector<std::uint8_t> bytes) { strays_ = std::move(bytes); }
    // Time from a request to its answer, as the line's own transfer time.
    void setAnswerLatency(Clock::Duration latency) { latency_ = latency; }
    void refuseDtr() { dtrSupported_ = false; }
    [[nodiscard]] std::optional<bool> dtr() const { return dtr_; }
    // RTS as a Linux port has it: raised by the open until someone drops it.
    [[nodiscard]] bool rts() const { return rts_; }
    void failWritesWith(std::uint32_t lineErrors) { failingWrites_ = lineErrors; }
    // Told when an unplug fault takes the line away: after how long it
    // comes back (kNoArgument: never).
    void onUnplug(std::function<void(int replugAfterMs)> handler) {
        onUnplug_ = std::move(handler);
    }

private:
    struct Incoming {
        Clock::TimePoint due;
        std::uint8_t value;
    };
    [[nodiscard]] int dueCount() const;

    panelsim::SimulatedPanel& panel_;
    VirtualClock& clock_;
    std::deque<Incoming> incoming_;
    std::vector<std::uint8_t> written_;
    Clock::TimePoint lastWrite_{};
    bool lost_ = false;
    bool dtrSupported_ = true;
    std::optional<bool> dtr_;
    bool rts_ = true;
    std::uint32_t lineErrors_ = 0;
    std::uint32_t failingWrites_ = 0;
    std::vector<std::uint8_t> strays_;
    Clock::Duration latency_{0};
    std::vector<std::uint8_t>* transcript_ = nullptr;
    std::function<void(int)> onUnplug_;
};

// A panel, its line and the parameters of one test, wired together. The
// panel answers as on its configuration port unless another personality
// (the RS-485 line) is given. While an unplug fault keeps the line away,
// opening the port fails as for a device that is gone.
struct LinkFixture {
    explicit LinkFixture(panelsim::PanelState state = panelsim::PanelState::factoryDefault(8, 0x13),
                         const QString& faults = {},
                         std::unique_ptr<panelsim::Personality> personality = nullptr);

    // Opens `port` on the simulated line.
    void open();
    [[nodiscard]] SimulatedLine& line() const { return *line_; }

    VirtualClock clock;
    std::unique_ptr<panelsim::SimulatedPanel> panel;
    link::TComm port;
    link::LinkParams params;
    // Every byte written on any line this fixture opened, kept after a close.
    std::vector<std::uint8_t> transcript;

    // Set while the line is unplugged: when it comes back (null: never).
    std::optional<std::optional<Clock::TimePoint>> unpluggedUntil;

private:
    SimulatedLine* line_ = nullptr;
};

// "T<number>": lets tests see which text was used.
[[nodiscard]] QString NumberedText(int number);

}  // namespace talvo::test
