#pragma once

#include "common/helpers/ModelTable.h"
#include "common/platform/IniFile.h"

#include <QString>

#include <cstdint>

namespace talvo {

// The installation's branding from PERSONAL.INI, section Personal.
struct Personalisation {
    QString Logo;  // base name of a bitmap in BITMAP
    QString LogoSoft;
    QString AddressWeb;
    QString Modem;
    QString Firm;     // company shown as owner of the installation
    QString Miradsw;  // read by the updater only
    bool valid = false;
};

inline constexpr auto kPersonalisationFile = "PERSONAL.INI";
inline constexpr auto kPersonalisationSection = "Personal";
inline constexpr auto kDefaultModem = "QuessaMod";
inline constexpr auto kDefaultFirm = "Corvane Security srl";
inline constexpr auto kDefaultMiradsw = "Zandor Unit";

// The 8-bit value a valid file carries as Password: a CRC-8 (polynomial
// 0x07) over the Windows-1252 bytes of model slots 0..12, Logo, Firm and
// Modem, each followed by a zero byte so that text cannot move unnoticed
// from one field to the next. Slots the build does not read count as empty.
[[nodiscard]] std::uint8_t PersonalisationChecksum(HelperBuild build, const ModelNameTable& read,
                                                   const Personalisation& record);

// Reads `ini` as `build` does. Returns the valid flag; when the file is not
// valid every slot with a default gets it back, Logo is cleared and Modem
// and Firm take their defaults.
bool ReadPersonalisation(HelperBuild build, const IniFile& ini, ModelNameTable& names,
                         Personalisation& record);

// Reads <folder>\PERSONAL.INI; a missing file gives the defaults, not valid.
bool ReadPersonalisation(HelperBuild build, const QString& folder, ModelNameTable& names,
                         Personalisation& record);

// The model names as the console shows them, for another program that lists
// the console's customers: the console's reading of <folder>\PERSONAL.INI
// for every model the console reads, `own`'s name for the others.
[[nodiscard]] ModelNameTable ConsoleModelNames(const QString& folder, const ModelNameTable& own);

// Writes a PERSONAL.INI that `build` accepts as valid: every key the build
// reads, the branding and the matching Password.
bool WritePersonalisation(HelperBuild build, const ModelNameTable& names,
                          const Personalisation& record, const QString& filePath,
                          QString* error = nullptr);

}  // namespace talvo
