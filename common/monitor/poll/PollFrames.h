#pragma once

#include "common/link/Frames.h"
#include "common/monitor/poll/EventRecord.h"
#include "common/monitor/poll/PanelStatus.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace talvo::monitor {

// The requests the poller sends on a panel's RS-485 line and the checks of
// their replies. The panel echoes a request's six header bytes; a read is
// answered by the header, the data and the data's 8-bit sum.
struct PollRequest {
    link::FrameHeader header{};
    std::vector<std::uint8_t> bytes;       // header, then data and their sum for a write
    int replyLength = 0;                   // bytes the answer holds
    std::chrono::milliseconds timeout{0};  // after this the answer counts as missing

    [[nodiscard]] bool isRead() const { return header[0] == 0xF0; }
};

// Status block 0x0000..0x002B (44 data bytes, the last only in the sum).
[[nodiscard]] PollRequest StatusRequest();
// Level-2 code at 0x8000..0x8003.
[[nodiscard]] PollRequest CodeRequest();
// Zone and panel keys into the mailbox: 0x01, then the seven key bytes.
[[nodiscard]] PollRequest CommandRequest(std::span<const std::uint8_t, 7> keys);
// Control byte 0 with the mailbox bit (and the evacuation bits) set.
[[nodiscard]] PollRequest TriggerRequest(std::uint8_t controlByte, bool evacuate);
// Asks the panel to put ring slot `ringIndex` into the mailbox.
[[nodiscard]] PollRequest RecordRequest(std::uint8_t ringIndex);
// Reads the mailbox back.
[[nodiscard]] PollRequest RecordRead();

// The reply's data when its echo equals `header` byte for byte, it has the
// length the read asked for and the data's sum is right.
[[nodiscard]] std::optional<std::span<const std::uint8_t>> ReadReplyData(
    std::span<const std::uint8_t> reply, const link::FrameHeader& header);
[[nodiscard]] bool EchoEquals(std::span<const std::uint8_t> reply, const link::FrameHeader& header);

// The level-2 code in the code reply's data (0x8000..0x8003): 0x8002 holds
// thousands and hundreds, 0x8001 tens and units, as BCD digit pairs; -1
// when a digit is not one.
[[nodiscard]] int DecodeLevel2Code(std::span<const std::uint8_t> codeData);

}  // namespace talvo::monitor
