#include "monitor/ui/logic/MapLogic.h"

#include "monitor/ui/logic/SlotIndex.h"

#include "common/platform/TextFile.h"

#include <optional>

namespace talvo::monitor {

namespace {

constexpr int kPathBytes = 255;
// Two ticks yellow, two black, twice over the eight phases.
constexpr bool kRememberedYellow[8] = {true, true, false, false, true, true, false, false};
constexpr int kRememberedFaults = 26;

bool Has(const PanelStatus& status, int byte, int bit) {
    return (status[At(byte)] & (1u << bit)) != 0;
}

}  // namespace

MarkerLook ZoneMarkerLook(const PanelStatus& status, int zone, int blinkPhase) {
    if (zone < 1 || zone > kZoneCount) return {};
    const int group = (zone - 1) / 8;
    const int bit = (zone - 1) % 8;
    const std::uint8_t conditions = status[status_byte::kConditions];
    std::optional<MarkerColour> alarm;
    if (conditions & status_byte::kAlarmBit) alarm = MarkerColour::Red;
    if (conditions & status_byte::kPreAlarmBit) alarm = MarkerColour::Orange;
    if (alarm && Has(status, status_byte::kAlarmZones + group, bit)) return {*alarm, *alarm};
    for (const int faults : status_byte::kZoneFaultGroups)
        if (Has(status, faults + group, bit)) return {MarkerColour::Yellow, MarkerColour::Yellow};
    if (Has(status, kRememberedFaults + group, bit)) {
        const MarkerColour colour = kRememberedYellow[At(((blinkPhase % 8) + 8) % 8)]
                                        ? MarkerColour::Yellow
                                        : MarkerColour::Black;
        return {colour, colour};
    }
    return {};
}

MapPlacement SidePanelPlacement(int zone) { return {8, 24 * zone + 40, kNotPlaced}; }

int PictureCount(const PanelMaps& maps) {
    int count = 0;
    while (count < kPictureCount && !maps.Pictures[At(count)].isEmpty()) ++count;
    return count;
}

AddPicture AddMapPicture(PanelMaps& maps, const QString& path, int* slot) {
    if (path.isEmpty()) return AddPicture::Empty;
    const int count = PictureCount(maps);
    if (count >= kPictureCount) return AddPicture::Full;
    switch (CheckPicturePath(path)) {
        case PicturePath::Fits:
            break;
        case PicturePath::Empty:
            return AddPicture::Empty;
        case PicturePath::TooLong:
            return AddPicture::PathTooLong;
        case PicturePath::NotAnsi:
            return AddPicture::NotAnsi;
    }
    maps.Pictures[At(count)] = path;
    if (slot) *slot = count;
    return AddPicture::Added;
}

bool RemoveMapPicture(PanelMaps& maps, int index) {
    const int count = PictureCount(maps);
    if (index < 0 || index >= count) return false;
    for (int j = index; j + 1 < kPictureCount; ++j) maps.Pictures[At(j)] = maps.Pictures[At(j + 1)];
    maps.Pictures[At(kPictureCount - 1)].clear();
    for (int zone = 1; zone <= kZoneCount; ++zone) {
        MapPlacement& marker = maps.Zones[At(zone - 1)];
        if (marker.Picture == index)
            marker = SidePanelPlacement(zone);
        else if (marker.Picture > index)
            --marker.Picture;
    }
    return true;
}

MapPlacement DroppedPlacement(int dropX, int dropY, int picture) {
    return {dropX - kMarkerSize / 2, dropY + kMarkerSize, picture};
}

ShownPlace ShownPlaceOf(const MapPlacement& placement) {
    return {placement.Left, placement.Top - kTabStripHeight};
}

PicturePath CheckPicturePath(const QString& path) {
    if (path.isEmpty()) return PicturePath::Empty;
    if (!FitsWindows1252(path)) return PicturePath::NotAnsi;
    if (path.size() > kPathBytes) return PicturePath::TooLong;
    return PicturePath::Fits;
}

void PlaceMarker(PanelMaps& maps, int zone, int left, int top, int picture) {
    if (zone < 1 || zone > kZoneCount || picture < 0 || picture >= PictureCount(maps)) return;
    maps.Zones[At(zone - 1)] = {left, top, picture};
}

void ReturnMarker(PanelMaps& maps, int zone) {
    if (zone < 1 || zone > kZoneCount) return;
    maps.Zones[At(zone - 1)] = SidePanelPlacement(zone);
}

}  // namespace talvo::monitor
