// Expansion boards, power stations and remote devices: presence bits only.
#include "common/transfer/sections/SectionRun.h"
#include "common/transfer/sections/Sections.h"
#include "common/transfer/sections/WireCodec.h"

#include <array>

namespace talvo::transfer {

namespace {

constexpr int kPresenceMaximum = 1;
constexpr int kExpansionFirstBit = 2;
constexpr int kStationFirstBit = 4;

template <std::size_t N>
std::array<std::uint8_t, N> presenceOf(const std::array<config::Tag_Dispositivo, N>& devices) {
    std::array<std::uint8_t, N> presente{};
    for (std::size_t i = 0; i < N; ++i) presente[i] = devices[i].Presente;
    return presente;
}

template <std::size_t N>
void takePresence(std::uint8_t byte, int firstBit,
                  std::array<config::Tag_Dispositivo, N>& devices) {
    for (std::size_t i = 0; i < N; ++i)
        devices[i].Presente =
            static_cast<std::uint8_t>((byte >> (firstBit + static_cast<int>(i))) & 1);
}

// Reads byte A and hands it to `apply`.
template <class Apply>
bool readPresenceA(link::TComm& port, link::LinkParams& params, Apply apply) {
    SectionRun run(port, params);
    if (!run.begin(kPresenceMaximum, false)) return false;
    std::array<std::uint8_t, 1> byte{};
    if (!run.fetch(wire::kPresenceAAddress, byte)) return false;
    apply(byte[0]);
    return run.proceed() && run.finish();
}

// Changes only the bits of one kind of device, keeping the panel's others.
template <std::size_t N>
bool updatePresenceA(link::TComm& port, link::LinkParams& params, int firstBit,
                     const std::array<std::uint8_t, N>& presente) {
    SectionRun run(port, params);
    if (!run.begin(kPresenceMaximum, false)) return false;
    std::array<std::uint8_t, 1> byte{};
    if (!run.read(wire::kPresenceAAddress, byte)) return false;
    byte[0] = WithPresence(byte[0], firstBit, presente);
    if (!run.write(wire::kPresenceAAddress, byte)) return false;
    return run.finish();
}

}  // namespace

bool ReadExpansions(link::TComm& port, config::Tag_GlobalBuffer& image, link::LinkParams& params) {
    return readPresenceA(port, params, [&](std::uint8_t byte) {
        takePresence(byte, kExpansionFirstBit, image.Espansioni);
    });
}

bool SendExpansions(link::TComm& port, const config::Tag_GlobalBuffer& image,
                    link::LinkParams& params) {
    return updatePresenceA(port, params, kExpansionFirstBit, presenceOf(image.Espansioni));
}

bool ReadPowerStations(link::TComm& port, config::Tag_GlobalBuffer& image,
                       link::LinkParams& params) {
    return readPresenceA(port, params, [&](std::uint8_t byte) {
        takePresence(byte, kStationFirstBit, image.Stazioni);
    });
}

bool SendPowerStations(link::TComm& port, const config::Tag_GlobalBuffer& image,
                       link::LinkParams& params) {
    return updatePresenceA(port, params, kStationFirstBit, presenceOf(image.Stazioni));
}

bool ReadRemoteDevices(link::TComm& port, config::Tag_GlobalBuffer& image,
                       link::LinkParams& params) {
    SectionRun run(port, params);
    if (!run.begin(kPresenceMaximum, false)) return false;
    std::array<std::uint8_t, 1> byte{};
    if (!run.fetch(wire::kPresenceBAddress, byte)) return false;
    takePresence(byte[0], 0, image.Lcds);
    takePresence(byte[0], 4, image.Sinottici);
    return run.proceed() && run.finish();
}

bool SendRemoteDevices(link::TComm& port, const config::Tag_GlobalBuffer& image,
                       link::LinkParams& params) {
    SectionRun run(port, params);
    if (!run.begin(kPresenceMaximum, false)) return false;
    // Byte B belongs to the remote devices alone: built whole, never read.
    if (!run.writeByte(wire::kPresenceBAddress, PresenceByteB(image))) return false;
    return run.finish();
}

}  // namespace talvo::transfer
