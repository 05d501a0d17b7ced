#include "common/transfer/sections/MailboxCommand.h"

#include "common/link/Frames.h"
#include "common/transfer/sections/WireCodec.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace talvo::transfer {

namespace {

enum class Miss { None, NoReply, NotCarriedOut };

// What the mailbox is overwritten with when nothing of it is known: bytes no
// device reply is expected to hold (no keypad text, no status).
std::vector<std::uint8_t> FirstMark(std::size_t count) {
    std::vector<std::uint8_t> mark(count);
    for (std::size_t i = 0; i < count; ++i) mark[i] = i % 2 == 0 ? 0xA5 : 0x5A;
    return mark;
}

// A first byte for the mailbox that differs both from what it holds there
// (`held`) and from what the device is suspected of bringing again
// (`suspected`): a reply equal to the mark then cannot be either.
std::uint8_t Unlike(std::uint8_t held, std::uint8_t suspected) {
    const auto inverted = static_cast<std::uint8_t>(~held);
    return inverted != suspected ? inverted : static_cast<std::uint8_t>(held ^ 0x55);
}

bool waitForDevice(SectionRun& run, const MailboxCommand& command) {
    if (command.stoppable) return run.pause(command.pauseMs);
    run.busyWait(command.pauseMs);
    return true;
}

}  // namespace

bool ReadThroughMailbox(SectionRun& run, const MailboxCommand& command,
                        std::span<std::uint8_t> data) {
    const auto n = static_cast<std::size_t>(command.count);
    const std::size_t span = command.hasStatus ? n + 2 : n;
    Miss miss = Miss::None;
    // The first byte of the data the device is expected to bring again: what
    // the mailbox held before this command's first attempt.
    std::optional<std::uint8_t> suspected;
    for (int attempt = 0; attempt < std::max(run.params().Retry, 1); ++attempt) {
        // What the device's data would have to differ from.
        const auto held = run.mailbox().known(span);
        if (attempt == 0 && held) suspected = held->front();
        auto before = held;
        if (!before) {
            const std::vector<std::uint8_t> mark = FirstMark(span);
            if (!run.write(link::kMailboxAddress, mark)) return false;
            before = mark;
        } else if (run.repeatingData || miss == Miss::NotCarriedOut) {
            // The device writes every data byte, the first included: one byte
            // unlike the data expected tells a command that ran, and a write
            // of one byte is the cheapest the line carries.
            const std::uint8_t mark = Unlike(before->front(), suspected.value_or(before->front()));
            if (!run.writeByte(link::kMailboxAddress, mark)) return false;
            before->front() = mark;
        }
        if (!run.command(command.address, command.count)) return false;
        if (!waitForDevice(run, command)) return false;
        std::vector<std::uint8_t> reply(span);
        if (!run.fetchOnce(link::kMailboxAddress, reply)) {
            miss = Miss::NoReply;
            if (!run.drainUntilQuiet()) return run.failed(true, link::kMailboxAddress);
            continue;
        }
        if (reply == *before) {
            miss = Miss::NotCarriedOut;
            continue;
        }
        if (command.hasStatus && reply[n + 1] == wire::kDeviceSilent)
            return run.deviceSilent(command.device, command.abortWhenSilent);
        // Replies of the failed attempts may still be on their way.
        if (miss == Miss::NoReply && !run.drainUntilQuiet())
            return run.failed(true, link::kMailboxAddress);
        // Data whose bytes are all alike (a device as delivered) are likely
        // followed by the same.
        run.repeatingData =
            (held && std::equal(reply.begin(), reply.end(), held->begin())) ||
            std::all_of(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(n),
                        [&reply](std::uint8_t b) { return b == reply.front(); });
        std::copy_n(reply.begin(), n, data.begin());
        return true;
    }
    if (miss == Miss::NoReply) return run.failed(true, link::kMailboxAddress);
    return run.deviceSilent(command.device, true);
}

bool WriteThroughMailbox(SectionRun& run, const MailboxCommand& command,
                         std::span<const std::uint8_t> data, std::span<const std::uint8_t> frame) {
    const auto n = static_cast<std::size_t>(command.count);
    const std::size_t statusIndex = n + 1;
    const auto outgoing = data.first(n);
    const auto commandFrame = frame.empty() ? outgoing : frame.first(n);
    Miss miss = Miss::None;
    for (int attempt = 0; attempt < std::max(run.params().Retry, 1); ++attempt) {
        std::vector<std::uint8_t> marked(n + 2, 0);
        std::copy(outgoing.begin(), outgoing.end(), marked.begin());
        marked[statusIndex] = kUnexecutedMark;
        if (!run.write(link::kMailboxAddress, marked)) return false;
        if (!run.write(command.address, commandFrame)) return false;
        if (!waitForDevice(run, command)) return false;
        std::vector<std::uint8_t> mailbox(n + 2);
        if (!run.fetchOnce(link::kMailboxAddress, mailbox)) {
            miss = Miss::NoReply;
            if (!run.drainUntilQuiet()) return run.failed(true, link::kMailboxAddress);
            continue;
        }
        if (mailbox[statusIndex] == wire::kDeviceSilent)
            return run.deviceSilent(command.device, command.abortWhenSilent);
        if (mailbox[statusIndex] == kUnexecutedMark) {
            miss = Miss::NotCarriedOut;
            continue;
        }
        if (miss == Miss::NoReply && !run.drainUntilQuiet())
            return run.failed(true, link::kMailboxAddress);
        return run.proceed();
    }
    if (miss == Miss::NoReply) return run.failed(true, link::kMailboxAddress);
    return run.deviceSilent(command.device, true);
}

}  // namespace talvo::transfer
