#include "console/ui/logic/DialogChoices.h"

#include "common/config/CustomerHeader.h"
#include "common/panel/PanelModel.h"

#include <array>

namespace talvo::console {

namespace {

constexpr std::array<panel::PanelTypeCode, 3> kModels{
    panel::PanelTypeCode::Talvo2, panel::PanelTypeCode::Talvo4, panel::PanelTypeCode::Talvo8_24};
constexpr int kFirmwarePrefix = 3;

}  // namespace

int SerialEntryOfPort(int localPort) {
    return localPort >= 1 && localPort <= kSerialPortEntries ? localPort - 1 : -1;
}

std::optional<int> PortOfSerialEntry(int entry) {
    if (entry < 0 || entry >= kSerialPortEntries) return std::nullopt;
    return entry + 1;
}

const QStringList& FirmwareEntries() {
    static const QStringList entries{QStringLiteral("1.0"), QStringLiteral("1.1"),
                                     QStringLiteral("1.2"), QStringLiteral("1.3")};
    return entries;
}

int FirmwareEntryOf(const QString& relFirmware) {
    const QString prefix = relFirmware.left(kFirmwarePrefix);
    const QStringList& entries = FirmwareEntries();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].left(kFirmwarePrefix) == prefix) return i;
    }
    return 0;
}

int ModelEntryOf(std::uint8_t tipoCentrale) {
    for (std::size_t i = 0; i < kModels.size(); ++i) {
        if (panel::PanelTypeByte(kModels[i]) == tipoCentrale) return static_cast<int>(i);
    }
    return -1;
}

std::uint8_t ModelOfEntry(int entry) {
    if (entry < 0 || entry >= static_cast<int>(kModels.size())) return 0;
    return panel::PanelTypeByte(kModels[static_cast<std::size_t>(entry)]);
}

}  // namespace talvo::console
