#pragma once

// Panel operations beside the configuration sections: the event log, the
// live zone readings and the LCD keypad texts. Each expects the port open;
// each reports through params and returns true on success. A failure leaves
// what arrived before it in the image.

#include "common/config/ConfigRecords.h"
#include "common/link/LinkParams.h"
#include "common/link/SerialPort.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace talvo::transfer {

// Fills `Eventi` from the oldest to the newest event. No identity check
// precedes it. The section title is the caller's.
bool ReadEventLog(link::TComm& port, config::Tag_GlobalBuffer& image, link::LinkParams& params);

// The event log as the console reads it: the port opened and the panel's
// identity checked first (OpenIdentifiedPanel), so the ring is read with the
// panel's own release (50 or 1000 slots), never with a header's guess. The
// port is closed and the progress window hidden in every case.
bool ReadIdentifiedEventLog(link::TComm& port, config::Tag_GlobalBuffer& image,
                            link::LinkParams& params);

// Fills the 8 `LettureZone` entries of the board holding `zone` (0-23) and
// returns the ninth byte of the panel-board reading in `extra`.
bool ReadZoneLevels(link::TComm& port, int zone, std::uint8_t& extra,
                    config::Tag_GlobalBuffer& image, link::LinkParams& params);

// The keypad operations title themselves with the LCD strings command.
// Keypad 0-3: fills the `Descrizione` of zones 1-25.
bool ReadKeypadZoneNames(link::TComm& port, int keypad, config::Tag_GlobalBuffer& image,
                         link::LinkParams& params);
// Sends the 25 zone names to every fitted keypad.
bool SendKeypadZoneNames(link::TComm& port, const config::Tag_GlobalBuffer& image,
                         link::LinkParams& params);
// Sends a keypad language file to every fitted keypad. Throws
// std::runtime_error naming the file when it cannot be read.
bool SendKeypadLanguage(link::TComm& port, const QString& fileName,
                        const config::Tag_GlobalBuffer& image, link::LinkParams& params);
bool SendKeypadLanguageLines(link::TComm& port, const QStringList& lines,
                             const config::Tag_GlobalBuffer& image, link::LinkParams& params);

}  // namespace talvo::transfer
