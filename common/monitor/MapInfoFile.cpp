#include "common/monitor/MapInfoFile.h"

#include "common/platform/TextFile.h"

#include <QtEndian>

#include <algorithm>

namespace talvo::monitor {
namespace {

constexpr int kPlacementSize = 12;
constexpr int kPathsFrom = kZoneCount * kPlacementSize;
constexpr int kPathSize = 256;
constexpr int kPathMaxBytes = kPathSize - 1;

void AppendInt32(QByteArray& bytes, std::int32_t value) {
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

std::int32_t Int32At(QByteArrayView bytes, qsizetype at) {
    return qFromLittleEndian<std::int32_t>(bytes.data() + at);
}

// One byte a character; the slot holds 255.
QByteArray PathBytes(const QString& path) { return EncodeWindows1252(path).left(kPathMaxBytes); }

}  // namespace

QByteArray MapInfoFile::encode(const AllPanelMaps& maps) {
    QByteArray bytes;
    bytes.reserve(kFileSize);
    for (const PanelMaps& panel : maps) {
        for (const MapPlacement& zone : panel.Zones) {
            AppendInt32(bytes, zone.Left);
            AppendInt32(bytes, zone.Top);
            AppendInt32(bytes, zone.Picture);
        }
        for (const QString& picture : panel.Pictures) {
            const QByteArray path = PathBytes(picture);
            QByteArray slot(kPathSize, '\0');
            slot[0] = static_cast<char>(path.size());
            std::copy(path.begin(), path.end(), slot.begin() + 1);
            bytes.append(slot);
        }
    }
    return bytes;
}

MapInfoFile::Decoded MapInfoFile::decode(const QByteArray& bytes) {
    Decoded result;
    result.damaged = bytes.size() != kFileSize;
    const qsizetype whole = std::min<qsizetype>(bytes.size() / kRecordSize, kPanelCount);
    for (qsizetype p = 0; p < whole; ++p) {
        const QByteArrayView record = QByteArrayView(bytes).sliced(p * kRecordSize, kRecordSize);
        PanelMaps& panel = result.maps[static_cast<std::size_t>(p)];
        for (int j = 0; j < kPictureCount; ++j) {
            const QByteArrayView slot = record.sliced(kPathsFrom + j * kPathSize, kPathSize);
            const auto length = static_cast<std::uint8_t>(slot[0]);
            panel.Pictures[static_cast<std::size_t>(j)] =
                DecodeText(slot.sliced(1, length).toByteArray());
        }
        for (int k = 0; k < kZoneCount; ++k) {
            MapPlacement& zone = panel.Zones[static_cast<std::size_t>(k)];
            zone.Left = Int32At(record, k * kPlacementSize);
            zone.Top = Int32At(record, k * kPlacementSize + 4);
            const std::int32_t picture = Int32At(record, k * kPlacementSize + 8);
            const bool onPicture = picture >= 0 && picture < kPictureCount &&
                                   !panel.Pictures[static_cast<std::size_t>(picture)].isEmpty();
            if (picture == kNotPlaced || onPicture) {
                zone.Picture = picture;
            } else {
                zone.Picture = kNotPlaced;
                result.damaged = true;
            }
        }
    }
    return result;
}

bool FitsWindows1252(const QString& text) {
    return DecodeWindows1252(EncodeWindows1252(text)) == text;
}

}  // namespace talvo::monitor
