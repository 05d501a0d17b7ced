#include "common/transfer/sections/SectionRun.h"

#include "common/i18n/ConsoleText.h"
#include "common/link/Frames.h"
#include "common/link/Protocol.h"
#include "common/link/TransferErrors.h"

#include <array>
#include <vector>

namespace talvo::transfer {

namespace {

// A reply later than this after the line went quiet is taken as never coming:
// the echo limit of every mailbox-sized block.
constexpr int kQuietSeconds = 3;
constexpr auto kDrainLimit = std::chrono::seconds(30);

}  // namespace

void MailboxContents::note(std::span<const std::uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size() && i < kSize; ++i) bytes_[i] = bytes[i];
}

std::optional<std::vector<std::uint8_t>> MailboxContents::known(std::size_t count) const {
    if (count > kSize) return std::nullopt;
    std::vector<std::uint8_t> result;
    result.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!bytes_[i]) return std::nullopt;
        result.push_back(*bytes_[i]);
    }
    return result;
}

SectionRun::SectionRun(link::TComm& port, link::LinkParams& params)
    : port_(port), params_(params) {}

bool SectionRun::begin(int maximum, bool stoppable) {
    if (params_.progress) params_.progress->setStopEnabled(stoppable);
    params_.post(ProgressAction::ShowLabel);
    params_.post(ProgressAction::ShowCaption);
    params_.post(ProgressAction::SetMaximum, maximum);
    return !abortPending();
}

bool SectionRun::abortPending() const { return params_.flags && params_.flags->AbortRequested; }

bool SectionRun::proceed() {
    if (!abortPending()) return true;
    params_.post(ProgressAction::Hide);
    return false;
}

bool SectionRun::failed(bool isRead, std::uint16_t address) {
    // A line that kept sending is no fault of the panel at that address.
    const QString text =
        port_.lineNotQuiet
            ? params_.lookup(i18n::kLineNotQuietText)
            : link::TransferErrorText(isRead ? link::TransferKind::Read : link::TransferKind::Write,
                                      address, params_);
    if (params_.dialogs)
        params_.dialogs->showMessage(text, MessageKind::Warning, MessageButtons::Ok, 0);
    params_.post(ProgressAction::Hide);
    if (params_.flags) params_.flags->AbortRequested = true;
    return false;
}

void SectionRun::noteWrite(std::uint16_t address, std::span<const std::uint8_t> source, bool done) {
    if (address == link::kMailboxAddress) {
        // A write that failed may still have landed, whole or in part.
        if (done)
            mailbox_.wrote(source);
        else
            mailbox_.forget();
    } else if (link::IsCommandAddress(address)) {
        mailbox_.forget();
    }
}

void SectionRun::noteRead(std::uint16_t address, std::span<const std::uint8_t> destination) {
    if (address == link::kMailboxAddress)
        mailbox_.read(destination);
    else if (link::IsCommandAddress(address))
        mailbox_.forget();
}

bool SectionRun::fetch(std::uint16_t address, std::span<std::uint8_t> destination) {
    if (link::IsCommandAddress(address)) mailbox_.forget();
    if (!link::ReadRange(address, static_cast<int>(destination.size()), destination, port_,
                         params_))
        return failed(true, address);
    noteRead(address, destination);
    return true;
}

bool SectionRun::read(std::uint16_t address, std::span<std::uint8_t> destination) {
    return fetch(address, destination) && proceed();
}

bool SectionRun::write(std::uint16_t address, std::span<const std::uint8_t> source) {
    const bool done =
        link::WriteRange(address, static_cast<int>(source.size()), source, port_, params_);
    noteWrite(address, source, done);
    if (!done) return failed(false, address);
    return proceed();
}

bool SectionRun::writeByte(std::uint16_t address, std::uint8_t value) {
    const std::array<std::uint8_t, 1> byte{value};
    return write(address, byte);
}

bool SectionRun::command(std::uint16_t address, int count) {
    std::vector<std::uint8_t> ignored(static_cast<std::size_t>(count));
    return read(address, ignored);
}

bool SectionRun::pause(int milliseconds) {
    params_.clock->sleep(std::chrono::milliseconds(milliseconds));
    return proceed();
}

void SectionRun::busyWait(int milliseconds) {
    params_.clock->sleep(std::chrono::milliseconds(milliseconds));
}

bool SectionRun::deviceSilent(const QString& description, bool setAbort) {
    params_.post(ProgressAction::Hide);
    if (params_.dialogs)
        params_.dialogs->showMessage(
            params_.lookup(i18n::kDeviceSilentText) + QLatin1Char(' ') + description,
            MessageKind::Warning, MessageButtons::Ok, 0);
    if (setAbort && params_.flags) params_.flags->AbortRequested = true;
    return false;
}

bool SectionRun::fetchOnce(std::uint16_t address, std::span<std::uint8_t> destination) {
    if (link::IsCommandAddress(address)) mailbox_.forget();
    link::LinkParams once = params_;
    once.Retry = 1;
    if (!link::ReadRange(address, static_cast<int>(destination.size()), destination, port_, once))
        return false;
    noteRead(address, destination);
    return true;
}

bool SectionRun::drainUntilQuiet() {
    const Clock::TimePoint giveUp = port_.timeSource().now() + kDrainLimit;
    std::array<std::uint8_t, 64> scratch{};
    while (link::CommWaitForBytes(port_, 1, kQuietSeconds)) {
        while (link::CommRead(port_, scratch) > 0) {
        }
        if (port_.timeSource().now() >= giveUp) {
            port_.lineNotQuiet = true;
            return false;
        }
    }
    return true;
}

bool SectionRun::finish() {
    params_.post(ProgressAction::Hide);
    return true;
}

}  // namespace talvo::transfer
