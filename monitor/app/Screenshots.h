#pragma once

#include <QString>

namespace talvo::monitor {

class MonitorRuntime;

// After a few seconds of polling, saves the mimic showing the first panel
// in alarm (else the first panel) and that panel's alert popup as PNG files
// in `folder`, with the settings window, that panel's description editor
// and its site map on a drawn floor plan; then the log viewer over that
// panel's ring, and the archive window with the rows it archived; then ends
// the program with 0, or 1 when a file could not be written.
void TakeScreenshotsLater(MonitorRuntime& runtime, const QString& folder);

}  // namespace talvo::monitor
