#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace talvo::console {

// The serial-port dialog offers COM1..COM8 as entries 0..7.
inline constexpr int kSerialPortEntries = 8;
// The entry of `localPort`, or -1 (no selection) outside COM1..COM8.
[[nodiscard]] int SerialEntryOfPort(int localPort);
// The port of a selected entry; nothing for no selection, so that OK can
// never store a port number that no port has.
[[nodiscard]] std::optional<int> PortOfSerialEntry(int entry);

// The panel-type dialog: models 50, 51, 52 as entries 0..2 and the
// firmware releases it offers.
[[nodiscard]] const QStringList& FirmwareEntries();
// The entry whose first three characters equal those of `relFirmware`,
// else entry 0.
[[nodiscard]] int FirmwareEntryOf(const QString& relFirmware);
[[nodiscard]] int ModelEntryOf(std::uint8_t tipoCentrale);  // -1 for other models
[[nodiscard]] std::uint8_t ModelOfEntry(int entry);

}  // namespace talvo::console
