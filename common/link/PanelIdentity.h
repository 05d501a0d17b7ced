#pragma once

#include "common/link/LinkParams.h"
#include "common/link/SerialPort.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace talvo::link {

// Status codes of the panel operations.
inline constexpr int kProceed = 0;
inline constexpr int kAbandon = 255;

// Release byte: high nibble major, low nibble minor, "major.minor" cut to
// four characters (0x13 -> "1.3", 0x1A -> "1.10").
[[nodiscard]] QString ReleaseText(std::uint8_t releaseByte);
// Supported when the text as a decimal number v satisfies 0.1 <= v < 1.31.
[[nodiscard]] bool IsReleaseSupported(const QString& releaseText);

// Reads the identity and settles release and model with the user; returns
// kProceed or kAbandon. Updates params.TipoCentrale and params.Rel_firmware.
int CheckPanelIdentity(TComm& port, LinkParams& params);

}  // namespace talvo::link
