#pragma once

#include "common/monitor/MonitorRecords.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace talvo::monitor {

inline constexpr int kPictureCount = 8;
inline constexpr int kNotPlaced = -1;

// Where one zone's marker lies: window pixels on picture 0..7, or not placed.
struct MapPlacement {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Picture = kNotPlaced;

    friend bool operator==(const MapPlacement&, const MapPlacement&) = default;
};

// One panel's site pictures (slots used from the first, without gaps; an
// empty path is a free slot) and its zone markers.
struct PanelMaps {
    std::array<MapPlacement, kZoneCount> Zones;
    std::array<QString, kPictureCount> Pictures;

    friend bool operator==(const PanelMaps&, const PanelMaps&) = default;
};

using AllPanelMaps = std::array<PanelMaps, kPanelCount>;

// `Data\MapInfo.Dat`: 8 records of 2336 bytes, little-endian: 24 placements
// of 12 bytes (left, top, picture), then 8 paths of 256 bytes (a length
// byte, the characters, zeros).
struct MapInfoFile {
    static constexpr int kRecordSize = kZoneCount * 12 + kPictureCount * 256;
    static constexpr int kFileSize = kPanelCount * kRecordSize;

    // Paths are written in Windows-1252 (one byte a character), cut to 255
    // bytes; a character it cannot hold becomes "?" (the map window refuses
    // such paths before they get here, see FitsWindows1252).
    [[nodiscard]] static QByteArray encode(const AllPanelMaps& maps);

    struct Decoded {
        AllPanelMaps maps;
        bool damaged = false;
    };
    // Whole records of `bytes` are used, defaults for the rest. A marker on
    // a picture index outside -1..7 or on an empty slot is not placed. Any
    // of these, or a file of another size, makes it damaged. Paths read as
    // Windows-1252; a path whose bytes are valid UTF-8 (as earlier builds of
    // this program wrote them) reads as UTF-8.
    [[nodiscard]] static Decoded decode(const QByteArray& bytes);
};

// Whether every character of `text` has a Windows-1252 byte, so the path
// stored in MapInfo.Dat names the same file when read back.
[[nodiscard]] bool FitsWindows1252(const QString& text);

}  // namespace talvo::monitor
