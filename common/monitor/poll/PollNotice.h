#pragma once

namespace talvo::monitor {

// Something the operator should hear about from the polling engine, which
// shows no box: a text of the .ln6 file with the port (1..8, %1) and the
// panel (1..8, %2) it concerns.
struct PollNotice {
    int port = 0;
    int panel = 0;
    int text = 0;

    friend bool operator==(const PollNotice&, const PollNotice&) = default;
};

namespace poll_text {
inline constexpr int kCodeMismatch = 178;       // the level-2 code differs: command not sent
inline constexpr int kNoReply = 6201;           // no reply from the panel
inline constexpr int kUnplugged = 6202;         // the adapter is gone
inline constexpr int kPortBusy = 6203;          // another program holds the port
inline constexpr int kNoPermission = 6204;      // the user may not open the port
inline constexpr int kCannotOpen = 6205;        // any other failure to open
inline constexpr int kAnswering = 6206;         // the panel answers again
inline constexpr int kCommandsReplaced = 6207;  // keys for another panel replaced these
inline constexpr int kCommandsFailed = 6208;    // the command sequence failed
inline constexpr int kLogNotServed = 6209;      // the panel does not hand out its records
inline constexpr int kFirstAnswer = 6210;       // the panel answers for the first time
inline constexpr int kNoRs485Mode = 6211;       // RS-485 mode asked for, the adapter has none
}  // namespace poll_text

}  // namespace talvo::monitor
