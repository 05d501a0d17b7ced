// A full read and a full send of an 8/24-zone panel with both expansion
// boards and both extinguishing modules fitted, in real time against
// talvo-panelsim on a pseudo-terminal. Each time is set against the floor
// the protocol itself sets: the bytes the console must see cross the line
// before it may go on (every request that is answered, and every answer) at
// 9600 baud 8E1, 11 bits a character, plus every pause the protocol mandates
// (PauseLocal, the write pauses, the device waits, the progress window's
// half second). A request to a command address is never answered and
// crosses the line during the pause that follows it.
#include "common/config/ConfigReset.h"
#include "common/link/PosixCommDevice.h"
#include "common/platform/Dialogs.h"
#include "common/transfer/LinkFailureText.h"
#include "common/transfer/ProgressModel.h"
#include "common/transfer/sections/TransferSections.h"
#include "panelsim/PanelState.h"
#include "panelsim/SimulatorProcess.h"
#include "panelsim/StateFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

using namespace talvo;

constexpr double kCharacterSeconds = 11.0 / 9600.0;

// Bytes that had to cross the line before the console could go on. A
// request the panel does not answer (a command address) crosses while the
// console already pauses, so it costs no time of its own.
struct LineBytes {
    long long counted = 0;
    long long pending = 0;  // written, no answer seen yet
    long long all = 0;      // every byte, answered or not
    void written(int count) {
        pending += count;
        all += count;
    }
    void answered(int count) {
        all += count;
        counted += pending + count;
        pending = 0;
    }
    void pausing() { pending = 0; }
};

// The system clock, adding up the pauses taken through it.
class PauseCountingClock final : public Clock {
public:
    explicit PauseCountingClock(LineBytes& line) : line_(line) {}
    [[nodiscard]] TimePoint now() const override { return system_.now(); }
    [[nodiscard]] QDateTime currentDateTime() const override { return system_.currentDateTime(); }
    void sleep(Duration duration) override {
        // Waiting for a reply's bytes is line time, counted by the bytes.
        if (!awaitingReply_) {
            line_.pausing();
            paused_ += duration;
        }
        system_.sleep(duration);
    }
    [[nodiscard]] Duration paused() const { return paused_; }
    void awaitingReply(bool waiting) { awaitingReply_ = waiting; }

private:
    LineBytes& line_;
    SystemClock system_;
    Duration paused_{0};
    bool awaitingReply_ = false;
};

// The pseudo-terminal, counting the bytes in both directions.
class ByteCountingDevice final : public link::CommDevice {
public:
    ByteCountingDevice(std::unique_ptr<link::CommDevice> inner, LineBytes& line,
                       PauseCountingClock& clock)
        : inner_(std::move(inner)), line_(line), clock_(clock) {}
    int available() override { return inner_->available(); }
    int read(std::span<std::uint8_t> buffer) override {
        const int count = inner_->read(buffer);
        if (count > 0) line_.answered(count);
        return count;
    }
    int write(std::span<const std::uint8_t> bytes) override {
        const int count = inner_->write(bytes);
        if (count > 0) line_.written(count);
        return count;
    }
    void waitForInput(int count, Clock::Duration timeout) override {
        clock_.awaitingReply(true);
        inner_->waitForInput(count, timeout);
        clock_.awaitingReply(false);
    }
    bool lineLost() const override { return inner_->lineLost(); }
    bool setDtr(bool active) override { return inner_->setDtr(active); }
    std::uint32_t takeLineErrors() override { return inner_->takeLineErrors(); }
    QString systemError() const override { return inner_->systemError(); }
    bool close() override { return inner_->close(); }

private:
    std::unique_ptr<link::CommDevice> inner_;
    LineBytes& line_;
    PauseCountingClock& clock_;
};

class AnswerYes final : public Dialogs {
public:
    DialogAnswer showMessage(const QString& text, MessageKind, MessageButtons, int) override {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return DialogAnswer::Yes;
    }
};

class NoView final : public ProgressSink {
public:
    void post(ProgressAction, int) override {}
    void setSectionTitle(const QString&) override {}
    void setStopEnabled(bool) override {}
    void processEvents() override {}
};

void RunTransfer(benchmark::State& state, transfer::TransferMode mode) {
    QTemporaryDir folder;
    panelsim::PanelState panel = panelsim::PanelState::factoryDefault(8, 0x13);
    panel.memory[0x42] = 0xFF;  // both modules, both boards, all power stations
    panel.memory[0x45] = 0xFF;
    const QString stateFile = folder.filePath(QStringLiteral("panel.json"));
    QString error;
    panelsim::SimulatorProcess simulator;
    if (!panelsim::SaveStateFile(stateFile, panel, &error) ||
        !simulator.start({QStringLiteral("--state"), stateFile}, &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }

    LineBytes line;
    PauseCountingClock clock(line);
    AnswerYes dialogs;
    NoView view;
    link::TransferFlags flags;
    transfer::ProgressModel progress(view, flags, clock);
    link::TComm port;
    port.clock = &clock;
    port.opener = [&](link::TComm& p, QString* reason) -> std::unique_ptr<link::CommDevice> {
        auto device = link::OpenPosixCommDevicePath(simulator.devicePath(), p, reason);
        if (!device) return nullptr;
        return std::make_unique<ByteCountingDevice>(std::move(device), line, clock);
    };
    link::LinkParams params;
    params.clock = &clock;
    params.dialogs = &dialogs;
    params.progress = &progress;
    params.flags = &flags;
    params.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
    params.Rel_firmware = QStringLiteral("1.3");
    params.text = [](int number) { return QString::number(number); };
    params.wordFailure = transfer::LinkFailureWording(params.text);

    config::Tag_Cliente cliente;
    config::Tag_GlobalBuffer image;
    config::ResetImage(
        image, cliente,
        config::ResetSources{params.text, QStringLiteral("0001"), clock.currentDateTime()});
    for (auto& board : image.Espansioni) board.Presente = 1;
    for (auto& module : image.ModuliExt) module.Presente = 1;

    double seconds = 0;
    double floor = 0;
    for (auto _ : state) {
        line = LineBytes{};
        const auto pausedBefore = clock.paused();
        const auto start = std::chrono::steady_clock::now();
        const transfer::TransferOutcome outcome =
            transfer::TransferSections(mode, transfer::SectionSet::all(), port, image, params);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!outcome.allSucceeded) {
            state.SkipWithError("the transfer failed");
            break;
        }
        const double paused = std::chrono::duration<double>(clock.paused() - pausedBefore).count();
        floor = static_cast<double>(line.counted) * kCharacterSeconds + paused;
        state.SetIterationTime(seconds);
        state.counters["bytes"] = static_cast<double>(line.counted);
        state.counters["bytes_all"] = static_cast<double>(line.all);
        state.counters["pauses_s"] = paused;
    }
    state.counters["floor_s"] = floor;
    state.counters["ratio"] = seconds / floor;
    std::printf(
        "full %s of an 8/24 panel: %.2f s; protocol floor %.2f s; ratio %.3f (goal <= 1.10)\n",
        mode == transfer::TransferMode::Read ? "read" : "send", seconds, floor, seconds / floor);
    simulator.stop();
}

void BM_FullRead8Zones(benchmark::State& state) {
    RunTransfer(state, transfer::TransferMode::Read);
}
void BM_FullSend8Zones(benchmark::State& state) {
    RunTransfer(state, transfer::TransferMode::Send);
}

BENCHMARK(BM_FullRead8Zones)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_FullSend8Zones)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
