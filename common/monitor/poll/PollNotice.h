#pragma once

#include "common/monitor/MonitorText.h"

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

}  // namespace talvo::monitor
