#include "monitor/engine/poll/PortCondition.h"

#include "monitor/engine/poll/PollNotice.h"

namespace talvo::monitor {

PortCondition ConditionOfOpenFailure(link::OpenFailure failure) {
    switch (failure) {
        case link::OpenFailure::None:
            return PortCondition::Unknown;
        case link::OpenFailure::Busy:
            return PortCondition::PortBusy;
        case link::OpenFailure::NoPermission:
            return PortCondition::NoPermission;
        case link::OpenFailure::NotFound:
            return PortCondition::Unplugged;
        case link::OpenFailure::Other:
            break;
    }
    return PortCondition::CannotOpen;
}

int NoticeTextOf(PortCondition condition) {
    switch (condition) {
        case PortCondition::Unknown:
            return 0;
        case PortCondition::Answering:
            return poll_text::kAnswering;
        case PortCondition::NoReply:
            return poll_text::kNoReply;
        case PortCondition::Unplugged:
            return poll_text::kUnplugged;
        case PortCondition::PortBusy:
            return poll_text::kPortBusy;
        case PortCondition::NoPermission:
            return poll_text::kNoPermission;
        case PortCondition::CannotOpen:
            break;
    }
    return poll_text::kCannotOpen;
}

}  // namespace talvo::monitor
