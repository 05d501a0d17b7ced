#pragma once

// A panel for the transfer benchmarks: talvo-panelsim on a pseudo-terminal
// in real time, an 8/24-zone panel with both expansion boards, both
// extinguishing modules and all power stations fitted, and the floor the
// protocol itself sets for what crosses the line: the bytes the console
// must see before it may go on (every request that is answered, and every
// answer) at 9600 baud 8E1, 11 bits a character, plus every pause the
// protocol mandates (PauseLocal, the write pauses, the device waits, the
// progress window's half second). A request to a command address is never
// answered and crosses the line during the pause that follows it.

#include "common/config/ConfigReset.h"
#include "common/link/LinkParams.h"
#include "common/link/PosixCommDevice.h"
#include "common/link/SerialPort.h"
#include "common/panel/PanelModel.h"
#include "common/platform/Dialogs.h"
#include "common/platform/ProgressModel.h"
#include "common/transfer/LinkFailureText.h"
#include "panelsim/PanelState.h"
#include "panelsim/SimulatorProcess.h"
#include "panelsim/StateFile.h"

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>

namespace talvo::bench {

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

// The simulated panel, the port to it and the parameters of one benchmark.
// What the panel's boards and modules hold: data as a configured panel has
// them, each block unlike the one before, or every byte alike (the panel as
// delivered), where each block must be told from the one before by a mark.
enum class DeviceData { Distinct, Alike };

class PtyPanel {
public:
    explicit PtyPanel(DeviceData data = DeviceData::Distinct)
        : clock(line), progress(view, flags.AbortRequested, clock) {
        panelsim::PanelState panel = panelsim::PanelState::factoryDefault(8, 0x13);
        panel.memory[0x42] = 0xFF;  // both modules, both boards, all power stations
        panel.memory[0x45] = 0xFF;
        if (data == DeviceData::Distinct) {
            for (std::size_t e = 0; e < panel.expansions.size(); ++e)
                for (std::size_t i = 0; i < panel.expansions[e].image.size(); ++i)
                    panel.expansions[e].image[i] = static_cast<std::uint8_t>(29 * i + 90 * e + 7);
            for (std::size_t m = 0; m < panel.modules.size(); ++m)
                for (std::size_t i = 0; i < panel.modules[m].data.size(); ++i)
                    panel.modules[m].data[i] = static_cast<std::uint8_t>(13 * i + 70 * m + 5);
        }
        const QString stateFile = folder.filePath(QStringLiteral("panel.json"));
        if (!panelsim::SaveStateFile(stateFile, panel, &error) ||
            !simulator.start({QStringLiteral("--state"), stateFile}, &error))
            return;
        started = true;
        port.clock = &clock;
        port.opener = [this](link::TComm& p, QString* reason) -> std::unique_ptr<link::CommDevice> {
            auto device = link::OpenPosixCommDevicePath(simulator.devicePath(), p, reason);
            if (!device) return nullptr;
            return std::make_unique<ByteCountingDevice>(std::move(device), line, clock);
        };
        params.clock = &clock;
        params.dialogs = &dialogs;
        params.progress = &progress;
        params.flags = &flags;
        params.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
        params.Rel_firmware = QStringLiteral("1.3");
        params.text = [](int number) { return QString::number(number); };
        params.wordFailure = transfer::LinkFailureWording(params.text);
    }
    ~PtyPanel() { simulator.stop(); }
    PtyPanel(const PtyPanel&) = delete;
    PtyPanel& operator=(const PtyPanel&) = delete;

    // A reset configuration with everything the panel has fitted.
    [[nodiscard]] config::Tag_GlobalBuffer fullConfiguration() const {
        config::Tag_Cliente cliente;
        config::Tag_GlobalBuffer image;
        config::ResetImage(
            image, cliente,
            config::ResetSources{params.text, QStringLiteral("0001"), clock.currentDateTime()});
        for (auto& board : image.Espansioni) board.Presente = 1;
        for (auto& module : image.ModuliExt) module.Presente = 1;
        for (auto& station : image.Stazioni) station.Presente = 1;
        return image;
    }

    // Starts counting the line and the pauses afresh.
    void beginMeasure() {
        line = LineBytes{};
        pausedBefore_ = clock.paused();
    }
    // The protocol's floor of what crossed the line since beginMeasure.
    [[nodiscard]] double floorSeconds() const {
        const double paused = std::chrono::duration<double>(clock.paused() - pausedBefore_).count();
        return static_cast<double>(line.counted) * kCharacterSeconds + paused;
    }

    bool started = false;
    QString error;
    QTemporaryDir folder;
    panelsim::SimulatorProcess simulator;
    LineBytes line;
    PauseCountingClock clock;
    AnswerYes dialogs;
    NoView view;
    link::TransferFlags flags;
    ProgressModel progress;
    link::TComm port;
    link::LinkParams params;

private:
    Clock::Duration pausedBefore_{0};
};

}  // namespace talvo::bench
