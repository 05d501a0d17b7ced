#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace talvo::panelsim {

// One request as the panel receives it: a header, and for a write its data.
struct Request {
    bool isRead = true;
    std::uint16_t address = 0;
    int count = 0;                     // bytes, last offset + 1
    std::vector<std::uint8_t> header;  // the six bytes as received
    std::vector<std::uint8_t> data;    // write data, without the checksum
    bool dataChecksumOk = true;
};

// Assembles requests from the byte stream of either line (configuration port
// or RS-485: both carry the same frames). A byte that cannot start a valid
// header is skipped, so the parser finds the next frame after noise.
class FrameParser {
public:
    // Feeds one byte; returns a request when it completes one.
    std::optional<Request> push(std::uint8_t byte);
    // Forgets a partly received frame (the line went quiet mid-frame).
    void reset();
    [[nodiscard]] bool midFrame() const { return !buffer_.empty(); }

private:
    std::optional<Request> tryHeader();

    std::vector<std::uint8_t> buffer_;
    std::optional<Request> pendingWrite_;
};

}  // namespace talvo::panelsim
