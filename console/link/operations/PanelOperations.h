#pragma once

// Panel operations beside the configuration sections: the event log, the
// live zone readings and the LCD keypad texts. Each expects the port open;
// each reports through params and returns true on success. A failure leaves
// what arrived before it in the image.

#include "data/ConfigRecords.h"
#include "link/LinkParams.h"
#include "link/SerialPort.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace talvo {

// Fills `Eventi` from the oldest to the newest event. No identity check
// precedes it. The section title is the caller's.
bool ReadEventLog(TComm& port, Tag_GlobalBuffer& image, LinkParams& params);

// Fills the 8 `LettureZone` entries of the board holding `zone` (0-23) and
// returns the ninth byte of the panel-board reading in `extra`.
bool ReadZoneLevels(TComm& port, int zone, std::uint8_t& extra, Tag_GlobalBuffer& image,
                    LinkParams& params);

// The keypad operations title themselves with the LCD strings command.
// Keypad 0-3: fills the `Descrizione` of zones 1-25.
bool ReadKeypadZoneNames(TComm& port, int keypad, Tag_GlobalBuffer& image, LinkParams& params);
// Sends the 25 zone names to every fitted keypad.
bool SendKeypadZoneNames(TComm& port, const Tag_GlobalBuffer& image, LinkParams& params);
// Sends a keypad language file to every fitted keypad. Throws
// std::runtime_error naming the file when it cannot be read.
bool SendKeypadLanguage(TComm& port, const QString& fileName, const Tag_GlobalBuffer& image,
                        LinkParams& params);
bool SendKeypadLanguageLines(TComm& port, const QStringList& lines, const Tag_GlobalBuffer& image,
                             LinkParams& params);

}  // namespace talvo
