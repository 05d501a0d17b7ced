#include "common/link/Protocol.h"

#include "common/link/Frames.h"
#include "common/panel/FrameChecksum.h"

#include <algorithm>
#include <array>
#include <vector>

namespace talvo::link {

namespace {

using std::chrono::milliseconds;

// Pauses go through the console's clock, or the port's when none was given.
void pauseFor(const LinkParams& params, const TComm& port, milliseconds duration) {
    (params.clock != nullptr ? *params.clock : port.timeSource()).sleep(duration);
}

// Reads the six echo bytes and compares them with the header.
bool awaitEcho(TComm& port, const FrameHeader& header, int limitSeconds) {
    if (!CommWaitForBytes(port, 6, limitSeconds)) return false;
    std::array<std::uint8_t, 6> echo{};
    return CommRead(port, echo) == 6 && EchoMatches(echo, header);
}

// Data bytes and checksum of a read block. Each byte gets the echo limit: a
// panel that stops half-way costs seconds, not half an hour.
bool receiveData(TComm& port, std::span<std::uint8_t> data, int limitSeconds) {
    for (std::uint8_t& byte : data) {
        const auto next = CommGetByte(port, limitSeconds);
        if (!next) return false;
        byte = *next;
    }
    const auto checksum = CommGetByte(port, limitSeconds);
    return checksum && *checksum == panel::FrameChecksum(data);
}

class BusyCursor {
public:
    explicit BusyCursor(const LinkParams& params) : params_(params) {
        if (params_.busyCursor) params_.busyCursor(true);
    }
    ~BusyCursor() {
        if (params_.busyCursor) params_.busyCursor(false);
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    const LinkParams& params_;
};

}  // namespace

int ReadEchoLimitSeconds(int count) { return std::min(10 * (count - 1) + 3000, 30000) / 1000; }

bool ReadBlock(std::uint16_t address, int count, TComm& port, std::span<std::uint8_t> destination,
               const LinkParams& params) {
    const int limit = ReadEchoLimitSeconds(count);
    const FrameHeader header = BuildHeader(FrameCommand::Read, address, count);
    std::vector<std::uint8_t> data(static_cast<std::size_t>(count));
    for (int attempt = 0; attempt < params.Retry; ++attempt) {
        if (!CommFlushInput(port)) continue;
        CommWrite(port, header);
        if (IsCommandAddress(address)) return true;
        const bool received = awaitEcho(port, header, limit) && receiveData(port, data, limit);
        params.processEvents();
        pauseFor(params, port, milliseconds(params.PauseLocal));
        if (received) {
            std::copy(data.begin(), data.end(), destination.begin());
            return true;
        }
    }
    return false;
}

bool WriteBlock(std::uint16_t address, int count, std::span<const std::uint8_t> source, TComm& port,
                const LinkParams& params) {
    const FrameHeader header = BuildHeader(FrameCommand::Write, address, count);
    std::vector<std::uint8_t> payload(source.begin(), source.begin() + count);
    payload.push_back(panel::FrameChecksum(payload));
    for (int attempt = 0; attempt < params.Retry; ++attempt) {
        if (!CommFlushInput(port)) continue;
        CommWrite(port, header);
        CommWrite(port, payload);
        if (address >= kUnansweredWriteFirst && address <= kCommandAddressLast) return true;
        const bool echoed = awaitEcho(port, header, kWriteEchoLimitSeconds);
        params.processEvents();
        if (echoed) {
            pauseFor(params, port, milliseconds(100));
            return true;
        }
        if (attempt + 1 < params.Retry) pauseFor(params, port, milliseconds(params.PauseLocal));
    }
    return false;
}

int ReadBlockLength(std::uint16_t address, int remaining, std::uint8_t panelType) {
    if (address == kMailboxAddress || address == kLiveReadingsAddress)
        return std::min(remaining, 18);
    return std::min(remaining,
                    panelType == panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24) ? 16 : 8);
}

int WriteBlockLength(std::uint16_t address, int remaining, std::uint8_t panelType) {
    if (address >= kMailboxAddress && address <= 0x8004) return remaining;
    return std::min(remaining,
                    panelType == panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24) ? 16 : 8);
}

bool ReadRange(std::uint16_t address, int count, std::span<std::uint8_t> destination, TComm& port,
               const LinkParams& params) {
    BusyCursor cursor(params);
    int done = 0;
    while (done < count) {
        const auto current = static_cast<std::uint16_t>(address + done);
        const int length = ReadBlockLength(current, count - done, params.TipoCentrale);
        if (!ReadBlock(current, length, port,
                       destination.subspan(static_cast<std::size_t>(done),
                                           static_cast<std::size_t>(length)),
                       params))
            return false;
        params.post(ProgressAction::Advance, length);
        done += length;
    }
    return true;
}

bool WriteRange(std::uint16_t address, int count, std::span<const std::uint8_t> source, TComm& port,
                const LinkParams& params) {
    BusyCursor cursor(params);
    int done = 0;
    while (done < count) {
        const auto current = static_cast<std::uint16_t>(address + done);
        const int length = WriteBlockLength(current, count - done, params.TipoCentrale);
        if (!WriteBlock(current, length, source.subspan(static_cast<std::size_t>(done)), port,
                        params))
            return false;
        params.post(ProgressAction::Advance, length);
        done += length;
        if (done < count) pauseFor(params, port, milliseconds(200));
    }
    return true;
}

}  // namespace talvo::link
