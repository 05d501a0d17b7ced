#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace talvo::panel {

// The live analog level of zone lines, one byte per zone, as the panel
// reports them for a board of eight zones. 255 is no level: the zone gave
// no reading (or its board did not answer).
inline constexpr std::uint8_t kNoZoneReading = 255;
inline constexpr int kZonesPerBoard = 8;
// The panel board's reply at kLiveReadingsAddress: its eight zones, then
// the supply value.
inline constexpr int kPanelBoardReadingBytes = kZonesPerBoard + 1;

struct ZoneLevel {
    int zone = 0;                         // 0-23
    std::optional<std::uint8_t> reading;  // nullopt: kNoZoneReading

    // The byte as the panel sends it (kNoZoneReading for no reading).
    [[nodiscard]] std::uint8_t byte() const { return reading.value_or(kNoZoneReading); }
    friend bool operator==(const ZoneLevel&, const ZoneLevel&) = default;
};

// One level per byte of `readings`, the first for zone `firstZone`.
[[nodiscard]] std::vector<ZoneLevel> DecodeZoneLevels(std::span<const std::uint8_t> readings,
                                                      int firstZone);

struct PanelBoardReading {
    std::vector<ZoneLevel> levels;  // zones 0-7
    std::uint8_t supply = 0;        // the threshold wizard scales its levels by it
};

// The kPanelBoardReadingBytes of the panel board's live readings.
[[nodiscard]] PanelBoardReading DecodePanelBoardReading(std::span<const std::uint8_t> reply);

}  // namespace talvo::panel
