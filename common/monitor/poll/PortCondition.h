#pragma once

#include "common/link/OpenFailure.h"

namespace talvo::monitor {

// What a port slot can say about its link, for the mimic's indicator and
// the notices (one per change).
enum class PortCondition {
    Unknown,       // not opened yet, or no panel on the port
    Answering,     // the last status reply was good
    NoReply,       // the port is open, the panel does not answer
    Unplugged,     // hang-up, I/O error or no such device
    PortBusy,      // another program holds the port
    NoPermission,  // the user may not open the device
    CannotOpen,    // the port could not be opened for another reason
    NoRs485Mode,   // the port's RS-485 mode is on, the adapter has none
};

// Whether a change of condition is worth telling the operator: a panel's
// first good answer is no news, an answer after a fault is. Decided here
// only; the notices and every listener of the session go by it.
[[nodiscard]] bool IsNews(PortCondition before, PortCondition after);
[[nodiscard]] PortCondition ConditionOfOpenFailure(link::OpenFailure failure);
// The notice text of a condition; 0 for one that is not announced.
[[nodiscard]] int NoticeTextOf(PortCondition condition);
// Whether a notice of the poller tells a change of condition.
[[nodiscard]] bool TellsCondition(int noticeText);
// The text that tells a change of condition, for a listing of every change
// (the notices leave out a panel's first answer): 0 for none.
[[nodiscard]] int LinkChangeText(PortCondition before, PortCondition after);
// A short name of the condition for machine-readable output ("no-reply").
[[nodiscard]] const char* ConditionName(PortCondition condition);

}  // namespace talvo::monitor
