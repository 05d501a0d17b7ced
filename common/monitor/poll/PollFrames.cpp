#include "common/monitor/poll/PollFrames.h"

#include "common/helpers/TextHelpers.h"
#include "common/panel/FrameChecksum.h"

#include <algorithm>

namespace talvo::monitor {

namespace {

constexpr std::uint16_t kStatusAddress = 0x0000;
constexpr int kStatusCount = 44;
constexpr std::uint16_t kCodeAddress = 0x8000;
constexpr int kCodeCount = 4;
constexpr std::uint16_t kMailbox = 0x002C;
constexpr int kRecordCount = 9;
constexpr std::chrono::milliseconds kReadTimeout = std::chrono::seconds(6);
constexpr std::chrono::milliseconds kWriteTimeout = std::chrono::seconds(4);
constexpr int kEchoLength = 6;
constexpr std::uint8_t kMailboxBit = 0x02;
constexpr std::uint8_t kEvacuationBits = 0x18;

PollRequest readOf(std::uint16_t address, int count) {
    PollRequest request;
    request.header = link::BuildHeader(link::FrameCommand::Read, address, count);
    request.bytes.assign(request.header.begin(), request.header.end());
    request.replyLength = kEchoLength + count + 1;
    request.timeout = kReadTimeout;
    return request;
}

PollRequest writeOf(std::uint16_t address, std::vector<std::uint8_t> data) {
    PollRequest request;
    request.header =
        link::BuildHeader(link::FrameCommand::Write, address, static_cast<int>(data.size()));
    request.bytes.assign(request.header.begin(), request.header.end());
    request.bytes.insert(request.bytes.end(), data.begin(), data.end());
    request.bytes.push_back(panel::FrameChecksum(data));
    request.replyLength = kEchoLength;
    request.timeout = kWriteTimeout;
    return request;
}

}  // namespace

PollRequest StatusRequest() { return readOf(kStatusAddress, kStatusCount); }

PollRequest CodeRequest() { return readOf(kCodeAddress, kCodeCount); }

PollRequest CommandRequest(std::span<const std::uint8_t, 7> keys) {
    std::vector<std::uint8_t> data{0x01};
    data.insert(data.end(), keys.begin(), keys.end());
    return writeOf(kMailbox, std::move(data));
}

PollRequest TriggerRequest(std::uint8_t controlByte, bool evacuate) {
    const auto value =
        static_cast<std::uint8_t>(controlByte | kMailboxBit | (evacuate ? kEvacuationBits : 0));
    return writeOf(kStatusAddress, {value});
}

PollRequest RecordRequest(std::uint8_t ringIndex) {
    return writeOf(kMailbox, {0x00, ringIndex, 0, 0, 0, 0, 0, 0, EventRecord::kNotServed});
}

PollRequest RecordRead() { return readOf(kMailbox, kRecordCount); }

bool EchoEquals(std::span<const std::uint8_t> reply, const link::FrameHeader& header) {
    return reply.size() >= header.size() && std::equal(header.begin(), header.end(), reply.begin());
}

std::optional<std::span<const std::uint8_t>> ReadReplyData(std::span<const std::uint8_t> reply,
                                                           const link::FrameHeader& header) {
    const int count = (header[3] | header[4] << 8) + 1;
    if (static_cast<int>(reply.size()) != kEchoLength + count + 1 || !EchoEquals(reply, header))
        return std::nullopt;
    const auto data = reply.subspan(kEchoLength, static_cast<std::size_t>(count));
    if (panel::FrameChecksum(data) != reply.back()) return std::nullopt;
    return data;
}

int DecodeLevel2Code(std::span<const std::uint8_t> codeData) {
    const Nibbles high = SplitNibbles(codeData[2]);
    const Nibbles low = SplitNibbles(codeData[1]);
    // A nibble above 9 is no digit: such a code agrees with no setting.
    if (std::max({high.high, high.low, low.high, low.low}) > 9) return -1;
    return 1000 * high.high + 100 * high.low + 10 * low.high + low.low;
}

}  // namespace talvo::monitor
