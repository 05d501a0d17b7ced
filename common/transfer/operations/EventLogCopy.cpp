#include "common/transfer/operations/EventLogCopy.h"

#include <algorithm>

namespace talvo::transfer {

void CopyEvents(std::span<const panel::PanelEvent> events, config::Tag_Eventi& eventi) {
    const std::size_t count = std::min(events.size(), eventi.size());
    for (std::size_t i = 0; i < count; ++i) {
        const panel::PanelEvent& event = events[i];
        eventi[i] = config::Tag_Evento{event.time, event.date, event.code, event.argument};
    }
}

}  // namespace talvo::transfer
