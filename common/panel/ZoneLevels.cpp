#include "common/panel/ZoneLevels.h"

namespace talvo::panel {

std::vector<ZoneLevel> DecodeZoneLevels(std::span<const std::uint8_t> readings, int firstZone) {
    std::vector<ZoneLevel> levels;
    levels.reserve(readings.size());
    int zone = firstZone;
    for (const std::uint8_t byte : readings) {
        levels.push_back({zone++, byte == kNoZoneReading ? std::nullopt : std::optional(byte)});
    }
    return levels;
}

PanelBoardReading DecodePanelBoardReading(std::span<const std::uint8_t> reply) {
    return {DecodeZoneLevels(reply.first(kZonesPerBoard), 0), reply[kZonesPerBoard]};
}

}  // namespace talvo::panel
