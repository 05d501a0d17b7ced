#pragma once

#include "common/monitor/MonitorText.h"

#include <QString>

namespace talvo::monitor {

// Something the operator should hear about once, found while loading state.
// The engine shows no box: the caller looks up `text` in the language table
// and shows it with `detail` (a path, or the reason in the system's words).
struct StateNotice {
    int text = 0;
    QString detail;

    friend bool operator==(const StateNotice&, const StateNotice&) = default;
};

}  // namespace talvo::monitor
