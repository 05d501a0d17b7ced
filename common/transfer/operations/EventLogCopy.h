#pragma once

#include "common/config/ConfigRecords.h"
#include "common/panel/EventRing.h"

#include <span>

namespace talvo::transfer {

// Copies `events` (the panel's ring, oldest first) into `eventi` from index 0, as many as it holds;
// the entries after them are left as they were.
void CopyEvents(std::span<const panel::PanelEvent> events, config::Tag_Eventi& eventi);

}  // namespace talvo::transfer
