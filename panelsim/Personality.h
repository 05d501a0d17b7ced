#pragma once

#include "panelsim/Faults.h"
#include "panelsim/FrameParser.h"
#include "panelsim/PanelState.h"

#include <QDateTime>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace talvo::panelsim {

// What surrounds one exchange besides the request itself.
struct ExchangeConditions {
    QDateTime hostTime;                   // the panel clock runs from it
    std::set<std::string> silentDevices;  // mailbox devices that do not answer now
    // A record request carried out now stays unserved for this many mailbox
    // reads; kNoArgument: until the next request.
    std::optional<int> unservedReads;
};

// The panel's own clock during an exchange: the host's time moved by the
// offset the panel was set to.
inline QDateTime PanelTime(const PanelState& state, const ExchangeConditions& conditions) {
    return conditions.hostTime.addSecs(state.clockOffsetSeconds);
}

// How the panel answers on one kind of line: the configuration port here,
// the RS-485 line of the monitor beside it. Both share the frames, the
// parser and the panel state; each has its own address map.
class Personality {
public:
    virtual ~Personality() = default;
    // Carries out a complete, valid request and returns the bytes the panel
    // sends back (possibly none).
    virtual std::vector<std::uint8_t> answer(const Request& request, PanelState& state,
                                             const ExchangeConditions& conditions) = 0;
};

}  // namespace talvo::panelsim
