#pragma once

#include "common/monitor/MonitorText.h"

#include <QString>
#include <QStringList>

namespace talvo::monitor {

// A text that depends on a count: its forms are separated by "|", either
// "one|more" or "none|one|more"; a text without "|" serves every count.
// %1 is the count.
[[nodiscard]] inline QString CountText(const QString& text, qint64 count) {
    const QStringList forms = text.split(QLatin1Char('|'));
    qsizetype form = forms.size() - 1;
    if (forms.size() == 2 && count == 1) form = 0;
    if (forms.size() >= 3) form = count == 0 ? 0 : count == 1 ? 1 : 2;
    const QString& chosen = forms.at(form);
    return chosen.contains(QLatin1String("%1")) ? chosen.arg(count) : chosen;
}

}  // namespace talvo::monitor
