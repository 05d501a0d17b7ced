#pragma once

#include "common/link/CommDevice.h"
#include "common/link/OpenFailure.h"
#include "common/link/PortMapping.h"
#include "common/panel/PanelLine.h"
#include "common/platform/Clock.h"
#include "common/platform/LayeredSettings.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace talvo::link {

class FrameLog;
struct TComm;

// Turns a port record into an open device, or returns null and says why.
using CommDeviceOpener =
    std::function<std::unique_ptr<CommDevice>(TComm& port, QString* systemReason)>;

// One serial port: the record every port function takes. Its line settings
// start as the panel's line.
struct TComm : panel::LineSettings {
    std::int32_t portNumber = panel::kDefaultComPort;  // n of COMn
    std::unique_ptr<CommDevice> handle;                // null while closed
    QString lastError;
    // Why the last CommOpen failed; None while it succeeded.
    OpenFailure openFailure = OpenFailure::None;

    // Every time-out of the port functions is measured on this clock.
    Clock* clock = nullptr;  // null: the system clock
    // How CommOpen reaches the device; empty: the device (local or on a
    // device server) named by the COMn settings.
    CommDeviceOpener opener;
    // The program's settings keys, where the default opener finds the device
    // behind COMn and the port session the frame log; empty: none.
    SettingsKeys settingsKeys;
    // Raw bytes in both directions, when the user switched the log on.
    std::shared_ptr<FrameLog> frameLog;
    // Set by the last CommFlushInput when bytes kept arriving.
    bool lineNotQuiet = false;
    // Switched on by the default opener from the COMn settings; off by default.
    Rs485Mode rs485;

    [[nodiscard]] bool isOpen() const { return handle != nullptr; }
    [[nodiscard]] Clock& timeSource() const;
};

inline constexpr const char* kInvalidDeviceText = "Device identifier is invalid or unsupported";
inline constexpr const char* kCannotCloseText = "can't close the comm !!";

// Opens the device and holds DTR and RTS inactive, as the panel's line
// wants them (the system raises both on open). In RS-485 mode RTS is left to
// the driver, which drives the transmitter with it.
bool CommOpen(TComm& port);
// The second half of CommOpen, for a device opened elsewhere (off the
// caller's thread): takes `device` into the closed record, or, when null,
// records the failure with the opener's `systemReason`. The opener's
// `openFailure` and `rs485` are set on `port` beforehand.
bool CommAdopt(TComm& port, std::unique_ptr<CommDevice> device, const QString& systemReason);
// Drops DTR, and RTS unless the driver drives it. Devices without modem
// lines (pseudo-terminals) refuse and are taken as they are.
void HoldModemLinesInactive(TComm& port);
void CommClose(TComm& port);
// Bytes waiting; 0 on a closed record.
[[nodiscard]] int CommAvailable(TComm& port);
// What the receive queue holds, and whether the line behind it is gone:
// `CommAvailable` says 0 for both an empty queue and a lost line.
struct InputState {
    int waiting = 0;
    bool lost = false;  // closed, hung up, or the device went away

    friend bool operator==(const InputState&, const InputState&) = default;
};
[[nodiscard]] InputState CommInputState(TComm& port);

enum class FlushPause {
    AfterEachBatch,  // 100 ms after each batch discarded, bounded at two seconds
    None,            // only what is waiting now, for callers that poll on a timer
};
// Empties the receive queue. False (and lineNotQuiet set) when bytes still
// arrive at the end: after two seconds with pauses, after a few batches
// without.
bool CommFlushInput(TComm& port, FlushPause pause = FlushPause::AfterEachBatch);
void CommWrite(TComm& port, std::span<const std::uint8_t> bytes);
// Reads up to bytes.size() waiting bytes; returns how many arrived.
int CommRead(TComm& port, std::span<std::uint8_t> bytes);

// The time-out rule of the port: whole seconds elapsed must exceed `limit`,
// so a limit of 1 lasts two seconds and 0.1 about one.
[[nodiscard]] Clock::TimePoint LimitDeadline(Clock::TimePoint start, double limitSeconds);

// One byte, or nothing once the limit rule expires or the line is lost.
// Waits on the descriptor instead of spinning.
[[nodiscard]] std::optional<std::uint8_t> CommGetByte(TComm& port, double limitSeconds);
// Waits by the same rule until `count` bytes wait; true when they do.
bool CommWaitForBytes(TComm& port, int count, double limitSeconds);

}  // namespace talvo::link
