#pragma once

#include <QDate>
#include <QTime>

#include <cstdint>
#include <optional>

namespace talvo::config {

// Zone times (`TPreallarme`, `TRicognizione`): units of 5 s, at most 120
// (600 s); a larger stored value is shown as 600 s.
inline constexpr int kZoneTimeMaxUnits = 120;
[[nodiscard]] int ZoneTimeSeconds(std::uint8_t raw);
[[nodiscard]] std::uint8_t ZoneTimeRaw(int seconds);

// The other 5-s fields (`TempoRitardo`, `Finestra_Allarme`,
// `TOut_Tacitazione`, `Preestinz` below firmware 1.1): seconds div 5, no cap
// but the byte's (editors offer 0-600 s).
[[nodiscard]] int FiveSecondSeconds(std::uint8_t raw);
[[nodiscard]] std::uint8_t FiveSecondRaw(int seconds);

// Panel dates are days since 2000-01-01, panel times minutes after midnight.
[[nodiscard]] QDate PanelDate(std::uint16_t days);
// nullopt for a date before 2000-01-01 or beyond the 16-bit day count.
[[nodiscard]] std::optional<std::uint16_t> PanelDays(const QDate& date);
// Invalid QTime for 1440 and above (kSwitchTimeOff among them).
[[nodiscard]] QTime PanelTime(std::uint16_t minutes);
// An invalid QTime gives 0xFFFF, the "no automatic switch" value.
[[nodiscard]] std::uint16_t PanelMinutes(const QTime& time);

}  // namespace talvo::config
