#pragma once

#include <QString>

#include <optional>

namespace talvo::monitor {

// The runtime folder for the lock: $XDG_RUNTIME_DIR when it is absolute,
// else /tmp/talvo-monitor-<uid> (created private to the user).
[[nodiscard]] QString RuntimeFolder(const QString& xdgRuntimeDir, unsigned uid);
[[nodiscard]] QString RuntimeFolderOfProcess();

inline constexpr auto kInstanceLockName = "talvo-monitor.lock";

// One monitor per user: an exclusive flock on a lock file. The kernel
// drops the lock with the last descriptor, so a monitor that crashed or
// was killed leaves no stale lock behind; the file itself stays (removing
// it would let a second instance lock a fresh file of the same name).
class InstanceLock {
public:
    enum class Outcome { Acquired, HeldByAnother, Failed };

    // Takes the lock in `runtimeFolder` (created when missing) without
    // waiting. Failed comes with the reason in *error.
    [[nodiscard]] static std::pair<Outcome, std::optional<InstanceLock>> acquire(
        const QString& runtimeFolder, QString* error = nullptr);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace talvo::monitor
