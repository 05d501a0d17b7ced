#include "common/link/LineErrors.h"

#include <array>
#include <utility>

namespace talvo::link {

QString LineErrorText(std::uint32_t code) {
    static constexpr std::array<std::pair<std::uint32_t, const char*>, 11> kTexts{{
        {0x0001, "Receive Queue overflow "},
        {0x0002, "Receive Overrun Error "},
        {0x0004, "Receive Parity Error "},
        {0x0008, "Receive Framing error "},
        {0x0010, "Break Detected "},
        {0x0100, "TX Queue is full "},
        {0x0200, "LPTx Timeout "},
        {0x0400, "LPTx I/O Error "},
        {0x0800, "LPTx Device not selected "},
        {0x1000, "LPTx Out-Of-Paper "},
        {0x8000, "Requested mode unsupported "},
    }};
    for (const auto& [flag, text] : kTexts)
        if (flag == code) return QString::fromLatin1(text);
    return QStringLiteral("General error %1").arg(code);
}

}  // namespace talvo::link
