#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/monitor/MonitorRecords.h"

#include <QString>

namespace talvo::monitor {

// The event column: language text 3000 + code.
inline constexpr int kFirstEventText = 3000;
[[nodiscard]] QString EventText(const i18n::LanguageTable& texts, int code);

// Where a detail is shown: only the log viewer writes the argument of a
// code of 74 and higher as a number.
enum class DetailUse { Viewer, Archive };

// The detail column of an event of `panel` (its descriptions as they are
// now), selected by the code and its argument; empty for an argument
// outside the code's range.
[[nodiscard]] QString EventDetail(const i18n::LanguageTable& texts, const MonitoredPanel& panel,
                                  int code, int argument, DetailUse use);

// Texts the details take from the language table. Each code has two, chosen
// by argument 0 or 1; other arguments have none (176 + 2 is another message).
namespace detail_text {
inline constexpr int kFirstDetailOf24And28 = 176;  // + argument 0..1
inline constexpr int kFirstDetailOf26 = 192;       // + argument 0..1
}  // namespace detail_text

}  // namespace talvo::monitor
