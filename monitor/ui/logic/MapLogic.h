#pragma once

#include "common/monitor/MapInfoFile.h"
#include "common/monitor/poll/PanelStatus.h"

#include <QString>

namespace talvo::monitor {

// The colours a zone marker is drawn in.
enum class MarkerColour { White, Black, Red, Orange, Yellow };

struct MarkerLook {
    MarkerColour brush = MarkerColour::White;
    MarkerColour font = MarkerColour::Black;

    friend bool operator==(const MarkerLook&, const MarkerLook&) = default;
};

// Zone 1..24's marker from the panel's status at blink phase 0..7: the
// zone in pre-alarm orange (over alarm), in alarm red, in a fault group
// yellow, with a remembered fault blinking yellow and black two ticks
// each; else white with a black label.
[[nodiscard]] MarkerLook ZoneMarkerLook(const PanelStatus& status, int zone, int blinkPhase);

// Where a marker that is not placed sits on the side panel.
[[nodiscard]] MapPlacement SidePanelPlacement(int zone);

// The number of pictures (slots are used from the first, without gaps).
[[nodiscard]] int PictureCount(const PanelMaps& maps);

enum class AddPicture {
    Added,
    Full,         // eight pictures already
    PathTooLong,  // the file stores at most 255 bytes: a cut path names another file
    NotAnsi,      // a character Windows-1252 cannot hold: the path would name another file
    Empty,
};

// Stores `path` in the first free slot; `slot` gets its index when added.
AddPicture AddMapPicture(PanelMaps& maps, const QString& path, int* slot = nullptr);

// Removes picture `index`: later pictures move down one slot with their
// markers; the markers of the removed one are not placed any more. Returns
// false when there is no such picture.
bool RemoveMapPicture(PanelMaps& maps, int index);

// A zone marker is 17 x 17; the picture lies below the 24-pixel tab strip,
// and stored positions count from the strip's top.
inline constexpr int kMarkerSize = 17;
inline constexpr int kTabStripHeight = 24;

// What a marker dropped at `drop` (in the picture's own coordinates)
// stores: top = drop y + the marker's height, left = drop x - half its
// width, so the files of other installations read the same.
[[nodiscard]] MapPlacement DroppedPlacement(int dropX, int dropY, int picture);

// Where a stored placement's marker shows, in the picture's coordinates
// (its left and the stored top less the tab strip).
struct ShownPlace {
    int left = 0;
    int top = 0;
    friend bool operator==(const ShownPlace&, const ShownPlace&) = default;
};
[[nodiscard]] ShownPlace ShownPlaceOf(const MapPlacement& placement);

enum class PicturePath { Fits, Empty, TooLong, NotAnsi };
// Whether `path` can be stored: the file holds each picture's path in
// Windows-1252, at most 255 characters.
[[nodiscard]] PicturePath CheckPicturePath(const QString& path);

// Puts zone 1..24's marker on picture `picture` at (left, top).
void PlaceMarker(PanelMaps& maps, int zone, int left, int top, int picture);
// Returns zone 1..24's marker to the side panel.
void ReturnMarker(PanelMaps& maps, int zone);

}  // namespace talvo::monitor
