#pragma once

#include "common/link/CommDevice.h"

#include <QString>

#include <memory>

namespace talvo::link {

struct TComm;

// A serial port or pseudo-terminal reached through its device path.
class PosixCommDevice final : public CommDevice {
public:
    PosixCommDevice(int fd, int byteMicroseconds, Clock& clock);
    ~PosixCommDevice() override;
    PosixCommDevice(const PosixCommDevice&) = delete;
    PosixCommDevice& operator=(const PosixCommDevice&) = delete;

    [[nodiscard]] int available() override;
    int read(std::span<std::uint8_t> buffer) override;
    int write(std::span<const std::uint8_t> bytes) override;
    void waitForInput(int count, Clock::Duration timeout) override;
    [[nodiscard]] bool lineLost() const override { return lineLost_; }
    bool checkLine() override;
    bool setDtr(bool active) override;
    bool setRts(bool active) override;
    std::uint32_t takeLineErrors() override;
    [[nodiscard]] QString systemError() const override { return systemError_; }
    bool close() override;

    // Longest a write may wait for a line that takes no bytes, beyond the
    // time the bytes themselves need on the line.
    static constexpr Clock::Duration kWriteMargin = std::chrono::seconds(1);

private:
    void noteSystemError();
    void noteLostIf(int error);

    int fd_;
    int byteMicroseconds_;  // time one character takes on the line
    Clock& clock_;
    bool lineLost_ = false;
    QString systemError_;
    struct Counters;
    std::unique_ptr<Counters> counters_;
};

// Opens a device path exclusively (a flock beside TIOCEXCL, which does not
// refuse root), and applies the record's line settings in one step. On
// failure returns null, a reason with a hint for the user, and the kind in
// port.openFailure. OpenCommDevice.h opens a port by its name, whether a
// path or a network address.
[[nodiscard]] std::unique_ptr<CommDevice> OpenPosixCommDevicePath(const QString& path, TComm& port,
                                                                  QString* reason);

}  // namespace talvo::link
