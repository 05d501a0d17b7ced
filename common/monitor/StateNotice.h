#pragma once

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

// Language texts of the notices.
namespace notice_text {
inline constexpr int kMailInfoDamaged = 6101;         // %1: where the damaged file was kept
inline constexpr int kMapInfoDamaged = 6102;          // %1: where the damaged file was kept
inline constexpr int kLanguageNotAName = 6103;        // %1: the refused value
inline constexpr int kLanguageFileUnreadable = 6104;  // %1: the reason
}  // namespace notice_text

}  // namespace talvo::monitor
