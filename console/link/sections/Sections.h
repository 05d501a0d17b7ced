#pragma once

// The seven configuration sections, each read from the panel into the image
// and sent from the image to the panel. Every operation expects the port
// open and the identity confirmed; it reports through params (progress,
// dialogs, flags) and returns true on success. A failed read leaves what
// arrived before the failure in the image.

#include "data/ConfigRecords.h"
#include "link/LinkParams.h"
#include "link/SerialPort.h"

namespace talvo {

bool ReadExpansions(TComm& port, Tag_GlobalBuffer& image, LinkParams& params);
bool SendExpansions(TComm& port, const Tag_GlobalBuffer& image, LinkParams& params);
bool ReadModules(TComm& port, Tag_GlobalBuffer& image, LinkParams& params);
bool SendModules(TComm& port, const Tag_GlobalBuffer& image, LinkParams& params);
bool ReadPowerStations(TComm& port, Tag_GlobalBuffer& image, LinkParams& params);
bool SendPowerStations(TComm& port, const Tag_GlobalBuffer& image, LinkParams& params);
bool ReadRemoteDevices(TComm& port, Tag_GlobalBuffer& image, LinkParams& params);
bool SendRemoteDevices(TComm& port, const Tag_GlobalBuffer& image, LinkParams& params);
bool ReadZones(TComm& port, Tag_GlobalBuffer& image, LinkParams& params);
bool SendZones(TComm& port, const Tag_GlobalBuffer& image, LinkParams& params);
bool ReadOutputs(TComm& port, Tag_GlobalBuffer& image, LinkParams& params);
bool SendOutputs(TComm& port, const Tag_GlobalBuffer& image, LinkParams& params);
bool ReadPanelSettings(TComm& port, Tag_GlobalBuffer& image, LinkParams& params);
bool SendPanelSettings(TComm& port, const Tag_GlobalBuffer& image, LinkParams& params);

}  // namespace talvo
