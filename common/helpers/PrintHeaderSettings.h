#pragma once

// The one reader and writer of the print header (the installer's four lines
// and the logo) for every program. Each program keeps the header where it
// always has; only the names of the place differ.

#include "common/helpers/PrintSettings.h"

#include <QString>

namespace talvo {

class IniFile;
class LayeredSettings;

// Where a program keeps its print header: a section and the name of each
// key. Empty height and width: the picture's size is not stored.
struct PrintHeaderKeys {
    QString section;
    QString name;
    QString address;
    QString tel;
    QString mob;
    QString picture;
    QString height;
    QString width;
};

// The console's and the database manager's: section `User`, keys `Name`,
// `Address`, `Tel`, `Mob`, `Path`, `H` and `W`.
[[nodiscard]] PrintHeaderKeys UserPrintHeaderKeys();

// The largest picture side a stored header may ask for; a larger or negative
// stored size would cover the printout and is not used.
inline constexpr int kLargestHeaderPicture = 1000;

// Reads the header; a key that is absent keeps its value in `defaults`, and
// so does a size outside 0..kLargestHeaderPicture (said on stderr).
[[nodiscard]] Tag_ImpStampa ReadPrintHeader(const IniFile& store, const PrintHeaderKeys& keys,
                                            const Tag_ImpStampa& defaults = {});
[[nodiscard]] Tag_ImpStampa ReadPrintHeader(const LayeredSettings& store,
                                            const PrintHeaderKeys& keys,
                                            const Tag_ImpStampa& defaults = {});

// The header as the installer set it in the console (its User section,
// ConsoleSettingsKeys), for the other programs' printouts.
[[nodiscard]] Tag_ImpStampa ReadConsolePrintHeader();

// Writes the header's keys into `store` (not saved), every other entry left
// as it was.
void WritePrintHeader(IniFile& store, const PrintHeaderKeys& keys, const Tag_ImpStampa& header);

}  // namespace talvo
