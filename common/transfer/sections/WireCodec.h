#pragma once

// Byte layout of the configuration sections on the wire. Pure functions, so
// every encoding rule can be tested without a line.

#include "common/config/ConfigRecords.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>

namespace talvo::transfer {

// Configuration memory addresses and lengths.
namespace wire {
inline constexpr std::uint16_t kZoneBlockAddress = 0x00;
inline constexpr int kZoneBlockLength = 48;
inline constexpr std::uint16_t kPatternsAddress = 0x30;
inline constexpr int kPatternsLength = 5;
inline constexpr std::uint16_t kSilenceTimeoutAddress = 0x35;
inline constexpr std::uint16_t kDelayTimeAddress = 0x36;
inline constexpr std::uint16_t kAlarmWindowAddress = 0x37;
inline constexpr std::uint16_t kOptionPlanesAddress = 0x38;
inline constexpr int kOptionPlanesLength = 8;
inline constexpr std::uint16_t kPgmAddress = 0x40;
inline constexpr std::uint16_t kPresenceAAddress = 0x42;
inline constexpr std::uint16_t kResetTimesAddress = 0x43;
inline constexpr std::uint16_t kPresenceBAddress = 0x45;
inline constexpr std::uint16_t kWarningDelayAddress = 0x48;
inline constexpr std::uint16_t kSwitchTimesAddress = 0x4A;
inline constexpr std::uint16_t kEndCodeAddress = 0x50;

inline constexpr int kExpansionImageLength = 56;
inline constexpr int kExpansionBlocks = 7;
inline constexpr int kExpansionBlockLength = 8;
inline constexpr std::uint8_t kDeviceSilent = 0xFF;

// Command address of block j of expansion board e.
[[nodiscard]] constexpr std::uint16_t ExpansionBlockCommand(int board, int block) {
    return static_cast<std::uint16_t>(0xB280 + 0x100 * board + kExpansionBlockLength * block);
}
[[nodiscard]] constexpr std::uint16_t ModuleCommand(int module) {
    return static_cast<std::uint16_t>(0xB020 + 0x100 * module);
}
}  // namespace wire

using ZoneBlock = std::array<std::uint8_t, wire::kZoneBlockLength>;
using OptionPlanes = std::array<std::uint8_t, wire::kOptionPlanesLength>;
using ExpansionImage = std::array<std::uint8_t, wire::kExpansionImageLength>;

// Eight zones from `first` on: thresholds, pre-alarm and investigation times.
[[nodiscard]] ZoneBlock PackZoneBlock(const config::Tag_Zone& zones, int first);
void UnpackZoneBlock(std::span<const std::uint8_t> block, config::Tag_Zone& zones, int first);

// The Opt bytes of eight zones as bit planes. Below 1.1 the panel has no
// double-output zones, so bit 5 arrives cleared whatever the panel holds.
[[nodiscard]] OptionPlanes PackOptionPlanes(const config::Tag_Zone& zones, int first);
void UnpackOptionPlanes(std::span<const std::uint8_t> planes, config::Tag_Zone& zones, int first,
                        const QString& relFirmware);

// Expansion board e holds zones 8(e+1) to 8(e+1)+7.
[[nodiscard]] int ExpansionFirstZone(int board);
[[nodiscard]] ExpansionImage PackExpansionImage(const config::Tag_Zone& zones, int board);
void UnpackExpansionImage(std::span<const std::uint8_t> image, config::Tag_Zone& zones, int board,
                          const QString& relFirmware);

// Extinguishing module data: 10 bytes from 1.1 on, else 8.
[[nodiscard]] int ModuleSendLength(const QString& relFirmware);
// The read uses 8 on model '3' as well.
[[nodiscard]] int ModuleReadLength(const QString& relFirmware, std::uint8_t tipoCentrale);
[[nodiscard]] std::array<std::uint8_t, 10> PackModule(const config::Tag_ModuloExt& module,
                                                      const QString& relFirmware);
// What byte 0 of a module's data carries for `ElettroOn`: below 1.1 the
// seconds themselves, from 1.1 units of 5 s. A value outside it would wrap
// or be cut, so a send refuses it.
struct ElettroOnWireForm {
    std::int32_t maximumSeconds;
    std::int32_t stepSeconds;

    [[nodiscard]] constexpr bool holds(std::int32_t seconds) const {
        return seconds >= 0 && seconds <= maximumSeconds && seconds % stepSeconds == 0;
    }
};
[[nodiscard]] ElettroOnWireForm ElettroOnWireFormFor(const QString& relFirmware);

// `data` holds the module's bytes only (8 or 10); the two newer fields are
// taken only when the panel sent them.
void UnpackModule(std::span<const std::uint8_t> data, config::Tag_ModuloExt& module,
                  const QString& relFirmware);

// Presence byte A: modules (bits 0-1), expansion boards (2-3), power
// stations (4-7). Byte B: LCD keypads (0-3), synoptic panels (4-7).
[[nodiscard]] std::uint8_t WithPresence(std::uint8_t byte, int firstBit,
                                        std::span<const std::uint8_t> presente);
[[nodiscard]] std::uint8_t PresenceByteB(const config::Tag_GlobalBuffer& image);

// 16-bit panel values, high byte first.
[[nodiscard]] std::uint16_t BigEndian16(std::span<const std::uint8_t> bytes);
void PutBigEndian16(std::uint16_t value, std::span<std::uint8_t> bytes);

}  // namespace talvo::transfer
