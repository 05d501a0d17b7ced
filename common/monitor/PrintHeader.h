#pragma once

#include "common/helpers/PrintSettings.h"

#include <QString>

namespace talvo::monitor {

// The archive printout's header in section `Stampa` of TalvoState.INI:
// `Nome`, `Indirizzo`, `Telefono`, `Cellulare` and the logo path `Bitmap`
// (read whatever its case, as older files wrote `BitMap`). The picture's
// size is not stored: the printout stretches it into its box.
[[nodiscard]] Tag_ImpStampa LoadPrintHeader(const QString& programFolder);

// Writes the five keys, leaving every other entry of the file as it was,
// and reads them back; false, and the reason in *error, when the file does
// not hold them after.
[[nodiscard]] bool SavePrintHeader(const QString& programFolder, const Tag_ImpStampa& header,
                                   QString* error = nullptr);

}  // namespace talvo::monitor
