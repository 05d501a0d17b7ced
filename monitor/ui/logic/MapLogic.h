#pragma once

#include "monitor/engine/MapInfoFile.h"
#include "monitor/engine/poll/PanelStatus.h"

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
    Empty,
};

// Stores `path` in the first free slot; `slot` gets its index when added.
AddPicture AddMapPicture(PanelMaps& maps, const QString& path, int* slot = nullptr);

// Removes picture `index`: later pictures move down one slot with their
// markers; the markers of the removed one are not placed any more. Returns
// false when there is no such picture.
bool RemoveMapPicture(PanelMaps& maps, int index);

// Puts zone 1..24's marker on picture `picture` at (left, top).
void PlaceMarker(PanelMaps& maps, int zone, int left, int top, int picture);
// Returns zone 1..24's marker to the side panel.
void ReturnMarker(PanelMaps& maps, int zone);

}  // namespace talvo::monitor
