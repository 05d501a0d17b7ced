#include "common/link/SerialPort.h"

#include "common/link/FrameLog.h"
#include "common/link/LineErrors.h"
#include "common/link/OpenCommDevice.h"

#include <cmath>
#include <vector>

namespace talvo::link {

namespace {

SystemClock& processClock() {
    static SystemClock clock;
    return clock;
}

void recordFailure(TComm& port) {
    std::uint32_t flags = port.handle->takeLineErrors();
    port.lastError =
        flags != 0 ? LineErrorText(flags)
                   : LineErrorText(0) + QStringLiteral(" (%1)").arg(port.handle->systemError());
}

}  // namespace

Clock& TComm::timeSource() const { return clock != nullptr ? *clock : processClock(); }

bool CommOpen(TComm& port) {
    if (port.isOpen()) CommClose(port);
    port.lastError.clear();
    port.openFailure = OpenFailure::None;
    QString reason;
    std::unique_ptr<CommDevice> device =
        port.opener ? port.opener(port, &reason) : OpenMappedCommDevice(port, &reason);
    return CommAdopt(port, std::move(device), reason);
}

bool CommAdopt(TComm& port, std::unique_ptr<CommDevice> device, const QString& systemReason) {
    if (port.isOpen()) CommClose(port);
    port.lastError.clear();
    port.handle = std::move(device);
    if (!port.handle) {
        // Openers that know the cause have set it.
        if (port.openFailure == OpenFailure::None) port.openFailure = OpenFailure::Other;
        port.lastError = QString::fromLatin1(kInvalidDeviceText);
        if (!systemReason.isEmpty()) port.lastError += QStringLiteral(" (%1)").arg(systemReason);
        return false;
    }
    port.openFailure = OpenFailure::None;
    HoldModemLinesInactive(port);
    if (port.frameLog) port.frameLog->note(QStringLiteral("open COM%1").arg(port.portNumber));
    return true;
}

void HoldModemLinesInactive(TComm& port) {
    if (!port.isOpen()) return;
    (void)port.handle->setDtr(false);
    if (!port.rs485.enabled) (void)port.handle->setRts(false);
}

void CommClose(TComm& port) {
    if (!port.isOpen()) return;
    if (port.frameLog) port.frameLog->flush();
    if (!port.handle->close()) {
        port.lastError = QString::fromLatin1(kCannotCloseText);
        return;
    }
    port.handle.reset();
}

int CommAvailable(TComm& port) {
    if (!port.isOpen()) return 0;
    const int count = port.handle->available();
    return count > 0 ? count : 0;
}

InputState CommInputState(TComm& port) {
    if (!port.isOpen()) return {0, true};
    const int count = port.handle->available();
    if (count > 0) return {count, false};
    // Nothing to read: either quiet, or the device hung up.
    return {0, !port.handle->checkLine()};
}

bool CommFlushInput(TComm& port, FlushPause pause) {
    // Another device talking on the line would keep the queue filling for
    // ever: after this long (or this many batches without pauses) the line
    // is given up as not quiet.
    constexpr auto kFlushLimit = std::chrono::seconds(2);
    constexpr int kUnpausedBatches = 4;
    Clock& clock = port.timeSource();
    const Clock::TimePoint deadline = clock.now() + kFlushLimit;
    std::vector<std::uint8_t> scratch;
    port.lineNotQuiet = false;
    int batches = 0;
    while (const int waiting = CommAvailable(port)) {
        const bool exhausted =
            pause == FlushPause::None ? batches == kUnpausedBatches : clock.now() >= deadline;
        if (exhausted) {
            port.lineNotQuiet = true;
            return false;
        }
        ++batches;
        scratch.resize(static_cast<std::size_t>(waiting));
        if (CommRead(port, scratch) <= 0) return true;  // a dead line never drains
        if (pause == FlushPause::AfterEachBatch) clock.sleep(std::chrono::milliseconds(100));
    }
    return true;
}

void CommWrite(TComm& port, std::span<const std::uint8_t> bytes) {
    if (!port.isOpen()) return;
    if (port.frameLog) port.frameLog->sent(bytes);
    if (port.handle->write(bytes) != static_cast<int>(bytes.size())) recordFailure(port);
}

int CommRead(TComm& port, std::span<std::uint8_t> bytes) {
    if (!port.isOpen() || bytes.empty()) return 0;
    const int count = port.handle->read(bytes);
    if (count < 0) {
        recordFailure(port);
        return 0;
    }
    if (port.frameLog) port.frameLog->received(bytes.first(static_cast<std::size_t>(count)));
    return count;
}

Clock::TimePoint LimitDeadline(Clock::TimePoint start, double limitSeconds) {
    // Elapsed whole seconds exceed the limit at floor(limit) + 1 seconds.
    const double wholeSeconds = std::floor(std::max(limitSeconds, 0.0)) + 1.0;
    return start + std::chrono::milliseconds(static_cast<std::int64_t>(wholeSeconds * 1000.0));
}

bool CommWaitForBytes(TComm& port, int count, double limitSeconds) {
    if (!port.isOpen()) return false;
    Clock& clock = port.timeSource();
    const Clock::TimePoint deadline = LimitDeadline(clock.now(), limitSeconds);
    while (CommAvailable(port) < count) {
        const Clock::TimePoint now = clock.now();
        if (now >= deadline || port.handle->lineLost()) return false;
        port.handle->waitForInput(count, std::chrono::ceil<Clock::Duration>(deadline - now));
    }
    return true;
}

std::optional<std::uint8_t> CommGetByte(TComm& port, double limitSeconds) {
    if (!CommWaitForBytes(port, 1, limitSeconds)) return std::nullopt;
    std::uint8_t byte = 0;
    if (CommRead(port, std::span(&byte, 1)) != 1) return std::nullopt;
    return byte;
}

}  // namespace talvo::link
