#include "common/monitor/poll/PortCondition.h"

#include "common/monitor/poll/PollNotice.h"

#include <array>

namespace talvo::monitor {

bool IsNews(PortCondition before, PortCondition after) {
    if (before == after || after == PortCondition::Unknown) return false;
    return !(after == PortCondition::Answering && before == PortCondition::Unknown);
}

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
        case link::OpenFailure::Rs485Unsupported:
            return PortCondition::NoRs485Mode;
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
        case PortCondition::NoRs485Mode:
            return poll_text::kNoRs485Mode;
        case PortCondition::CannotOpen:
            break;
    }
    return poll_text::kCannotOpen;
}

bool TellsCondition(int noticeText) {
    constexpr std::array kTold{PortCondition::Answering,    PortCondition::NoReply,
                               PortCondition::Unplugged,    PortCondition::PortBusy,
                               PortCondition::NoPermission, PortCondition::CannotOpen,
                               PortCondition::NoRs485Mode};
    for (const PortCondition condition : kTold)
        if (NoticeTextOf(condition) == noticeText) return true;
    return false;
}

int LinkChangeText(PortCondition before, PortCondition after) {
    if (after == PortCondition::Answering && before != after && !IsNews(before, after))
        return poll_text::kFirstAnswer;
    return NoticeTextOf(after);
}

const char* ConditionName(PortCondition condition) {
    switch (condition) {
        case PortCondition::Unknown:
            return "unknown";
        case PortCondition::Answering:
            return "answering";
        case PortCondition::NoReply:
            return "no-reply";
        case PortCondition::Unplugged:
            return "unplugged";
        case PortCondition::PortBusy:
            return "port-busy";
        case PortCondition::NoPermission:
            return "no-permission";
        case PortCondition::NoRs485Mode:
            return "no-rs485-mode";
        case PortCondition::CannotOpen:
            break;
    }
    return "cannot-open";
}

}  // namespace talvo::monitor
