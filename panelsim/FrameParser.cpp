#include "panelsim/FrameParser.h"

#include "common/panel/FrameChecksum.h"

namespace talvo::panelsim {

using panel::FrameChecksum;

void FrameParser::reset() {
    buffer_.clear();
    pendingWrite_.reset();
}

std::optional<Request> FrameParser::push(std::uint8_t byte) {
    buffer_.push_back(byte);
    if (pendingWrite_) {
        // Write data: count bytes and their checksum.
        const auto needed = static_cast<std::size_t>(pendingWrite_->count) + 1;
        if (buffer_.size() < needed) return std::nullopt;
        Request request = std::move(*pendingWrite_);
        request.data.assign(buffer_.begin(), buffer_.end() - 1);
        request.dataChecksumOk = FrameChecksum(request.data) == buffer_.back();
        reset();
        return request;
    }
    // Resynchronise: drop leading bytes that cannot begin a header.
    while (!buffer_.empty() && buffer_[0] != 0xF0 && buffer_[0] != 0x0F)
        buffer_.erase(buffer_.begin());
    if (buffer_.size() < 6) return std::nullopt;
    return tryHeader();
}

std::optional<Request> FrameParser::tryHeader() {
    while (buffer_.size() >= 6) {
        const std::span<const std::uint8_t> header(buffer_.data(), 6);
        if ((header[0] == 0xF0 || header[0] == 0x0F) &&
            FrameChecksum(header.first(5)) == header[5]) {
            Request request;
            request.isRead = header[0] == 0xF0;
            request.address = static_cast<std::uint16_t>(header[1] | (header[2] << 8));
            request.count = (header[3] | (header[4] << 8)) + 1;
            request.header.assign(header.begin(), header.end());
            buffer_.erase(buffer_.begin(), buffer_.begin() + 6);
            if (request.isRead) {
                buffer_.clear();
                return request;
            }
            pendingWrite_ = std::move(request);
            // Data may already be buffered behind the header.
            std::vector<std::uint8_t> rest;
            rest.swap(buffer_);
            for (std::uint8_t byte : rest)
                if (auto done = push(byte)) return done;
            return std::nullopt;
        }
        buffer_.erase(buffer_.begin());
        while (!buffer_.empty() && buffer_[0] != 0xF0 && buffer_[0] != 0x0F)
            buffer_.erase(buffer_.begin());
    }
    return std::nullopt;
}

}  // namespace talvo::panelsim
