#pragma once

// The seven configuration sections, each read from the panel into the image
// and sent from the image to the panel. Every operation expects the port
// open and the identity confirmed; it reports through params (progress,
// dialogs, flags) and returns true on success. A failed read leaves what
// arrived before the failure in the image.

#include "common/config/ConfigRecords.h"
#include "common/link/LinkParams.h"
#include "common/link/SerialPort.h"

namespace talvo::transfer {

bool ReadExpansions(link::TComm& port, config::Tag_GlobalBuffer& image, link::LinkParams& params);
bool SendExpansions(link::TComm& port, const config::Tag_GlobalBuffer& image,
                    link::LinkParams& params);
bool ReadModules(link::TComm& port, config::Tag_GlobalBuffer& image, link::LinkParams& params);
bool SendModules(link::TComm& port, const config::Tag_GlobalBuffer& image,
                 link::LinkParams& params);
// Whether every fitted module's values fit their wire form for the
// firmware in params; the first that does not is shown (text 10984 with the
// module and the field) and the answer is false. Checked before anything
// is sent, so that a refused send leaves the panel untouched.
bool ModulesFitTheWire(const config::Tag_GlobalBuffer& image, link::LinkParams& params);
bool ReadPowerStations(link::TComm& port, config::Tag_GlobalBuffer& image,
                       link::LinkParams& params);
bool SendPowerStations(link::TComm& port, const config::Tag_GlobalBuffer& image,
                       link::LinkParams& params);
bool ReadRemoteDevices(link::TComm& port, config::Tag_GlobalBuffer& image,
                       link::LinkParams& params);
bool SendRemoteDevices(link::TComm& port, const config::Tag_GlobalBuffer& image,
                       link::LinkParams& params);
bool ReadZones(link::TComm& port, config::Tag_GlobalBuffer& image, link::LinkParams& params);
bool SendZones(link::TComm& port, const config::Tag_GlobalBuffer& image, link::LinkParams& params);
bool ReadOutputs(link::TComm& port, config::Tag_GlobalBuffer& image, link::LinkParams& params);
bool SendOutputs(link::TComm& port, const config::Tag_GlobalBuffer& image,
                 link::LinkParams& params);
bool ReadPanelSettings(link::TComm& port, config::Tag_GlobalBuffer& image,
                       link::LinkParams& params);
bool SendPanelSettings(link::TComm& port, const config::Tag_GlobalBuffer& image,
                       link::LinkParams& params);

}  // namespace talvo::transfer
