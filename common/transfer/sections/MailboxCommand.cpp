#include "common/transfer/sections/MailboxCommand.h"

#include "common/link/Frames.h"
#include "common/transfer/sections/WireCodec.h"

#include <algorithm>
#include <vector>

namespace talvo::transfer {

namespace {

enum class Miss { None, NoReply, NotCarriedOut };

// Attempts until the device's status shows the command ran; the reply's
// data bytes land in `reply`. `outgoing` is empty for a read command.
bool runCommand(SectionRun& run, const MailboxCommand& command,
                std::span<const std::uint8_t> outgoing, std::span<const std::uint8_t> frame,
                std::span<std::uint8_t> reply) {
    const auto n = static_cast<std::size_t>(command.count);
    const std::size_t statusIndex = n + 1;
    Miss miss = Miss::None;
    for (int attempt = 0; attempt < std::max(run.params().Retry, 1); ++attempt) {
        std::vector<std::uint8_t> marked(n + 2, 0);
        std::copy(outgoing.begin(), outgoing.end(), marked.begin());
        marked[statusIndex] = kUnexecutedMark;
        if (!run.write(link::kMailboxAddress, marked)) return false;
        if (outgoing.empty() ? !run.command(command.address, command.count)
                             : !run.write(command.address, frame))
            return false;
        if (command.stoppable) {
            if (!run.pause(command.pauseMs)) return false;
        } else {
            run.busyWait(command.pauseMs);
        }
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
        // Replies of the failed attempts may still be on their way.
        if (miss == Miss::NoReply && !run.drainUntilQuiet())
            return run.failed(true, link::kMailboxAddress);
        std::copy_n(mailbox.begin(), n, reply.begin());
        return true;
    }
    if (miss == Miss::NoReply) return run.failed(true, link::kMailboxAddress);
    return run.deviceSilent(command.device, true);
}

}  // namespace

bool ReadThroughMailbox(SectionRun& run, const MailboxCommand& command,
                        std::span<std::uint8_t> data) {
    return runCommand(run, command, {}, {}, data.first(static_cast<std::size_t>(command.count)));
}

bool WriteThroughMailbox(SectionRun& run, const MailboxCommand& command,
                         std::span<const std::uint8_t> data, std::span<const std::uint8_t> frame) {
    const auto n = static_cast<std::size_t>(command.count);
    std::vector<std::uint8_t> ignored(n);
    return runCommand(run, command, data.first(n), frame.empty() ? data.first(n) : frame.first(n),
                      ignored) &&
           run.proceed();
}

}  // namespace talvo::transfer
