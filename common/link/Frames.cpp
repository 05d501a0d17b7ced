#include "common/link/Frames.h"

#include "common/panel/FrameChecksum.h"

namespace talvo::link {

FrameHeader BuildHeader(FrameCommand command, std::uint16_t address, int count) {
    const auto lastOffset = static_cast<std::uint16_t>(count - 1);
    FrameHeader header{
        static_cast<std::uint8_t>(command),         static_cast<std::uint8_t>(address & 0xFF),
        static_cast<std::uint8_t>(address >> 8),    static_cast<std::uint8_t>(lastOffset & 0xFF),
        static_cast<std::uint8_t>(lastOffset >> 8), 0};
    header[5] = panel::FrameChecksum(std::span(header).first(5));
    return header;
}

bool EchoMatches(std::span<const std::uint8_t> echo, const FrameHeader& header) {
    if (echo.size() != header.size()) return false;
    auto folded = [](std::uint8_t byte) -> std::uint8_t {
        return byte >= 'a' && byte <= 'z' ? static_cast<std::uint8_t>(byte - ('a' - 'A')) : byte;
    };
    for (std::size_t i = 0; i < header.size(); ++i)
        if (folded(echo[i]) != folded(header[i])) return false;
    return true;
}

}  // namespace talvo::link
