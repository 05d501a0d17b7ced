#pragma once

// The configuration image of one panel. Field names, types and order are
// those the wire encoding and the database columns use; every record is a
// value type, so copying an image copies its strings and == compares every
// field (the working/reference image test for unsaved changes).

#include "common/panel/EventRing.h"
#include "common/panel/ZoneLevels.h"

#include <QString>

#include <array>
#include <cstdint>

namespace talvo::config {

inline constexpr int kZoneEntries = 25;  // index 24 exists but no editor shows it
inline constexpr int kPanelZones = 24;   // zones with readings and wire data
inline constexpr int kZonesPerBoard = panel::kZonesPerBoard;
inline constexpr int kEventSlots = panel::kLongEventRingSlots;
inline constexpr int kModuleEntries = 2;
inline constexpr int kExpansionEntries = 2;
inline constexpr int kStationEntries = 4;
inline constexpr int kLcdEntries = 4;
inline constexpr int kSynopticEntries = 4;

struct Tag_Zona {
    std::uint8_t Progress = 0;  // always the entry's own index
    QString Descrizione;
    std::uint8_t TPreallarme = 0;    // units of 5 s
    std::uint8_t TRicognizione = 0;  // units of 5 s
    std::uint8_t Sapri = 0;          // raw threshold open line / standby
    std::uint8_t Srial = 0;          // raw threshold standby / alarm
    std::uint8_t Salca = 0;          // raw threshold alarm (or call point) / short circuit
    std::uint8_t Scaco = 0;          // raw threshold alarm / call point
    std::uint8_t Opt = 0;            // option bits, see ZoneOption

    friend bool operator==(const Tag_Zona&, const Tag_Zona&) = default;
};

// Bit numbers of Tag_Zona::Opt.
enum class ZoneOption : int {
    AlarmVerification = 0,  // cbVerificaAllarmi
    Rilevazone = 1,         // cbRilevazone
    OcSilenceable = 2,      // cbOCTacitabile
    OcOnPreAlarm = 3,       // cbOCPreallarme
    Nacs = 4,               // cbNacs
    DoubleOutputGas = 5,    // cbZoneStileb, firmware >= 1.1 only
    MixedCallPoints = 6,    // cbCallPointMisti
    GasOrPassThrough = 7,   // cbgasdetect when bit 5 is clear, cbUscite when set
};

using Tag_Zone = std::array<Tag_Zona, kZoneEntries>;

// Output patterns hold 8 steps, step k in bit k-1.
struct Tag_Uscite {
    std::uint8_t PatternPreNac1 = 0;
    std::uint8_t PatternPreNac2 = 0;
    std::uint8_t PatternAllNac1 = 0;
    std::uint8_t PatternAllNac2 = 0;
    std::uint8_t PatternRele = 0;
    std::uint8_t TempoRitardo = 0;  // units of 5 s
    std::uint8_t FunzionePGM = 0;
    std::uint8_t TacitUscite = 0;

    friend bool operator==(const Tag_Uscite&, const Tag_Uscite&) = default;
};

inline constexpr std::uint16_t kSwitchTimeOff = 0xFFFF;  // Giorno_Notte / Notte_Giorno

struct Tag_Centrale {
    std::uint8_t Finestra_Allarme = 0;    // units of 5 s
    std::uint8_t TOut_Tacitazione = 0;    // units of 5 s
    std::uint8_t Riarmo_Spegnimento = 0;  // 0-15
    std::uint8_t Riarmo_Stabilizzaz = 0;  // 0-5
    std::uint16_t Giorno_Notte = 0;       // minutes after midnight, kSwitchTimeOff = none
    std::uint16_t Notte_Giorno = 0;       // same
    std::uint16_t Codice = 0;             // four BCD digits: code 5807 is 0x5807
    std::uint16_t CodiceFineEstinzione = 0;
    std::uint8_t Automatico_Giorno = 0;  // boolean 0/1
    std::uint8_t Automatico_Notte = 0;   // boolean 0/1
    std::uint16_t DataCentrale = 0;      // days since 2000-01-01
    std::uint16_t OraCentrale = 0;       // hour * 60 + minute
    std::uint16_t Rit_Avviso = 0;

    friend bool operator==(const Tag_Centrale&, const Tag_Centrale&) = default;
};

inline constexpr std::uint8_t kEmptyEventCode = panel::kEmptyEventCode;

struct Tag_Evento {
    std::uint16_t Ora = 0;    // minutes after midnight
    std::uint16_t Data = 0;   // days since 2000-01-01
    std::uint8_t Evento = 0;  // event code, kEmptyEventCode = empty slot
    std::uint8_t Dato = 0;    // zone, module or device number from 0

    friend bool operator==(const Tag_Evento&, const Tag_Evento&) = default;
};

using Tag_Eventi = std::array<Tag_Evento, kEventSlots>;

struct Tag_ModuloExt {
    std::uint8_t Progress = 0;
    QString Descrizione;
    std::uint8_t Presente = 0;   // boolean 0/1
    std::int32_t ElettroOn = 0;  // valve time in seconds, 0 = no limit
    std::uint8_t Preestinz = 0;  // below 1.1 units of 5 s, from 1.1 seconds
    std::uint8_t Zone_A = 0;     // zones 1-8 that start the module, bit n = zone n+1
    std::uint8_t Zone_B = 0;     // zones 9-16
    std::uint8_t Zone_C = 0;     // zones 17-24
    std::uint8_t Zone_D = 0;     // zones 25-32: no model has them, kept as loaded
    std::uint8_t Opzioni_A = 0;
    std::uint8_t Opzioni_B = 0;
    std::uint8_t TInibizioneReset = 0;   // minutes, firmware >= 1.1
    std::uint8_t TPreestinzManuale = 0;  // seconds, firmware >= 1.1

    friend bool operator==(const Tag_ModuloExt&, const Tag_ModuloExt&) = default;
};

using Tag_ModuliExt = std::array<Tag_ModuloExt, kModuleEntries>;

// Expansion boards, power stations, LCD keypads and synoptic panels share
// one shape.
struct Tag_Dispositivo {
    std::uint8_t Presente = 0;  // boolean 0/1: device fitted
    QString Descrizione;

    friend bool operator==(const Tag_Dispositivo&, const Tag_Dispositivo&) = default;
};

using Tag_Espansione = Tag_Dispositivo;
using Tag_StazAlim = Tag_Dispositivo;
using Tag_Lcd = Tag_Dispositivo;
using Tag_Sinottico = Tag_Dispositivo;

using Tag_Espansioni = std::array<Tag_Espansione, kExpansionEntries>;
using Tag_Stazioni = std::array<Tag_StazAlim, kStationEntries>;
using Tag_Lcds = std::array<Tag_Lcd, kLcdEntries>;
using Tag_Sinottici = std::array<Tag_Sinottico, kSynopticEntries>;

inline constexpr std::uint8_t kNoZoneReading = panel::kNoZoneReading;

using Tag_LettureZone = std::array<std::uint8_t, kPanelZones>;

struct Tag_GlobalBuffer {
    Tag_Zone Zone{};
    Tag_Uscite Uscite{};
    Tag_Centrale Centrale{};
    Tag_Eventi Eventi{};
    Tag_ModuliExt ModuliExt{};
    Tag_Espansioni Espansioni{};
    Tag_Stazioni Stazioni{};
    Tag_LettureZone LettureZone{};  // latest analog reading, kNoZoneReading = none
    Tag_Lcds Lcds{};
    Tag_Sinottici Sinottici{};

    friend bool operator==(const Tag_GlobalBuffer&, const Tag_GlobalBuffer&) = default;
};

// The test for unsaved changes: every field of the working image equals the
// same field of the reference image. (The copy is plain assignment.)
[[nodiscard]] inline bool ImageUnchanged(const Tag_GlobalBuffer& working,
                                         const Tag_GlobalBuffer& reference) {
    return working == reference;
}

}  // namespace talvo::config
