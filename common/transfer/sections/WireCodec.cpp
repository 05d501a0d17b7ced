#include "common/transfer/sections/WireCodec.h"

#include "common/config/RecordFields.h"
#include "common/link/LinkParams.h"
#include "common/panel/Firmware.h"

#include <limits>

namespace talvo::transfer {

namespace {

// The Opt bit each plane byte carries.
constexpr std::array<int, wire::kOptionPlanesLength> kPlaneBit{6, 2, 1, 0, 5, 3, 4, 7};
constexpr int kDoubleOutputBit = 5;

config::Tag_Zona& zoneAt(config::Tag_Zone& zones, int index) {
    return zones[static_cast<std::size_t>(index)];
}
const config::Tag_Zona& zoneAt(const config::Tag_Zone& zones, int index) {
    return zones[static_cast<std::size_t>(index)];
}
std::size_t at(int index) { return static_cast<std::size_t>(index); }

}  // namespace

ZoneBlock PackZoneBlock(const config::Tag_Zone& zones, int first) {
    ZoneBlock block{};
    for (int z = 0; z < config::kZonesPerBoard; ++z) {
        const config::Tag_Zona& zone = zoneAt(zones, first + z);
        block[at(4 * z)] = zone.Salca;
        block[at(4 * z + 1)] = zone.Scaco;
        block[at(4 * z + 2)] = zone.Srial;
        block[at(4 * z + 3)] = zone.Sapri;
        block[at(32 + z)] = zone.TPreallarme;
        block[at(40 + z)] = zone.TRicognizione;
    }
    return block;
}

void UnpackZoneBlock(std::span<const std::uint8_t> block, config::Tag_Zone& zones, int first) {
    for (int z = 0; z < config::kZonesPerBoard; ++z) {
        config::Tag_Zona& zone = zoneAt(zones, first + z);
        zone.Salca = block[at(4 * z)];
        zone.Scaco = block[at(4 * z + 1)];
        zone.Srial = block[at(4 * z + 2)];
        zone.Sapri = block[at(4 * z + 3)];
        zone.TPreallarme = block[at(32 + z)];
        zone.TRicognizione = block[at(40 + z)];
    }
}

OptionPlanes PackOptionPlanes(const config::Tag_Zone& zones, int first) {
    OptionPlanes planes{};
    for (std::size_t p = 0; p < planes.size(); ++p)
        for (int z = 0; z < config::kZonesPerBoard; ++z)
            if ((zoneAt(zones, first + z).Opt >> kPlaneBit[p]) & 1)
                planes[p] = static_cast<std::uint8_t>(planes[p] | (1u << z));
    return planes;
}

void UnpackOptionPlanes(std::span<const std::uint8_t> planes, config::Tag_Zone& zones, int first,
                        const QString& relFirmware) {
    const bool doubleOutput = panel::FirmwareAtLeast(relFirmware, panel::FirmwareLevel::Release1_1);
    for (int z = 0; z < config::kZonesPerBoard; ++z) {
        unsigned opt = 0;
        for (std::size_t p = 0; p < kPlaneBit.size(); ++p)
            if ((planes[p] >> z) & 1) opt |= 1u << kPlaneBit[p];
        if (!doubleOutput) opt &= ~(1u << kDoubleOutputBit);
        zoneAt(zones, first + z).Opt = static_cast<std::uint8_t>(opt);
    }
}

int ExpansionFirstZone(int board) { return config::kZonesPerBoard * (board + 1); }

ExpansionImage PackExpansionImage(const config::Tag_Zone& zones, int board) {
    ExpansionImage image{};
    const int first = ExpansionFirstZone(board);
    const ZoneBlock block = PackZoneBlock(zones, first);
    const OptionPlanes planes = PackOptionPlanes(zones, first);
    std::copy(block.begin(), block.end(), image.begin());
    std::copy(planes.begin(), planes.end(), image.begin() + wire::kZoneBlockLength);
    return image;
}

void UnpackExpansionImage(std::span<const std::uint8_t> image, config::Tag_Zone& zones, int board,
                          const QString& relFirmware) {
    const int first = ExpansionFirstZone(board);
    UnpackZoneBlock(image.first(wire::kZoneBlockLength), zones, first);
    UnpackOptionPlanes(image.subspan(wire::kZoneBlockLength, wire::kOptionPlanesLength), zones,
                       first, relFirmware);
}

int ModuleSendLength(const QString& relFirmware) {
    return panel::FirmwareAtLeast(relFirmware, panel::FirmwareLevel::Release1_1) ? 10 : 8;
}

int ModuleReadLength(const QString& relFirmware, std::uint8_t tipoCentrale) {
    if (!panel::FirmwareAtLeast(relFirmware, panel::FirmwareLevel::Release1_1) ||
        tipoCentrale == panel::PanelTypeByte(panel::PanelTypeCode::Talvo4))
        return 8;
    return 10;
}

ElettroOnWireForm ElettroOnWireFormFor(const QString& relFirmware) {
    constexpr std::int32_t kByte = std::numeric_limits<std::uint8_t>::max();
    constexpr auto kUnits = static_cast<std::int32_t>(
        config::RecordFields<config::Tag_ModuloExt>::kElettroOnWireMaximum);
    static_assert(kUnits == kByte * 5, "the field's limit is the 1.1 wire form's");
    return panel::FirmwareAtLeast(relFirmware, panel::FirmwareLevel::Release1_1)
               ? ElettroOnWireForm{kUnits, 5}
               : ElettroOnWireForm{kByte, 1};
}

std::array<std::uint8_t, 10> PackModule(const config::Tag_ModuloExt& module,
                                        const QString& relFirmware) {
    const bool newer = panel::FirmwareAtLeast(relFirmware, panel::FirmwareLevel::Release1_1);
    // From 1.1 the valve time travels in units of 5 seconds.
    const std::int32_t valve = newer ? module.ElettroOn / 5 : module.ElettroOn;
    return {static_cast<std::uint8_t>(valve & 0xFF),
            module.Preestinz,
            module.Zone_A,
            module.Zone_B,
            module.Zone_C,
            module.Zone_D,
            module.Opzioni_A,
            module.Opzioni_B,
            newer ? module.TInibizioneReset : std::uint8_t{0},
            newer ? module.TPreestinzManuale : std::uint8_t{0}};
}

void UnpackModule(std::span<const std::uint8_t> data, config::Tag_ModuloExt& module,
                  const QString& relFirmware) {
    module.ElettroOn = data[0];
    module.Preestinz = data[1];
    module.Zone_A = data[2];
    module.Zone_B = data[3];
    module.Zone_C = data[4];
    module.Zone_D = data[5];
    module.Opzioni_A = data[6];
    module.Opzioni_B = data[7];
    if (panel::FirmwareAtLeast(relFirmware, panel::FirmwareLevel::Release1_1)) {
        module.ElettroOn = data[0] * 5;
        if (data.size() >= 10) {
            module.TInibizioneReset = data[8];
            module.TPreestinzManuale = data[9];
        }
    }
}

std::uint8_t WithPresence(std::uint8_t byte, int firstBit, std::span<const std::uint8_t> presente) {
    unsigned result = byte;
    for (std::size_t i = 0; i < presente.size(); ++i) {
        const unsigned mask = 1u << (firstBit + static_cast<int>(i));
        result = presente[i] != 0 ? (result | mask) : (result & ~mask);
    }
    return static_cast<std::uint8_t>(result);
}

std::uint8_t PresenceByteB(const config::Tag_GlobalBuffer& image) {
    std::array<std::uint8_t, 8> presente{};
    for (int k = 0; k < config::kLcdEntries; ++k) presente[at(k)] = image.Lcds[at(k)].Presente;
    for (int s = 0; s < config::kSynopticEntries; ++s)
        presente[at(4 + s)] = image.Sinottici[at(s)].Presente;
    return WithPresence(0, 0, presente);
}

std::uint16_t BigEndian16(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
}

void PutBigEndian16(std::uint16_t value, std::span<std::uint8_t> bytes) {
    bytes[0] = static_cast<std::uint8_t>(value >> 8);
    bytes[1] = static_cast<std::uint8_t>(value & 0xFF);
}

}  // namespace talvo::transfer
