#pragma once

namespace talvo::monitor {

// The step a port slot takes on the next tick. The numbers are those the
// mimic's link indicator and the log viewer know; 16 to 19 are not used.
enum class PortState {
    NoPanel = 0,
    Open = 1,  // (re)open the port, then ask for the status
    Idle = 2,
    AwaitStatus = 3,
    // Command sequence: check the level-2 code, send the keys, trigger.
    RequestCode = 4,
    AwaitCode = 5,
    SendCommand = 6,
    AwaitCommandEcho = 7,
    SendTrigger = 8,
    AwaitTriggerEcho = 9,
    // Foreground log reading, for the viewer.
    FgRequest = 10,
    FgTrigger = 11,
    FgRead = 12,
    FgAwaitRequestEcho = 13,
    FgAwaitTriggerEcho = 14,
    FgAwaitRecord = 15,
    // Background log reading, for the archive.
    BgRequest = 20,
    BgAwaitRequestEcho = 21,
    BgTrigger = 22,
    BgAwaitTriggerEcho = 23,
    BgRead = 24,
    BgAwaitRecord = 25,
};

}  // namespace talvo::monitor
