#pragma once

#include <QString>

#include <functional>
#include <memory>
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

// How a second start reaches the monitor that runs: a Unix socket beside
// the lock, named after the program folder. The running monitor listens;
// a second start rings once (connects) and ends, and the running one
// brings its mimic forward.
class InstanceDoorbell {
public:
    // The socket for `programFolder` in `runtimeFolder`.
    [[nodiscard]] static QString socketPath(const QString& runtimeFolder,
                                            const QString& programFolder);

    // Listens at `path` (a socket left by a monitor that died is replaced:
    // only the holder of the instance lock listens). Each ring calls
    // `onRing` from the event loop. Nothing, with the reason in *error,
    // when the socket cannot be made.
    [[nodiscard]] static std::unique_ptr<InstanceDoorbell> listen(const QString& path,
                                                                  std::function<void()> onRing,
                                                                  QString* error = nullptr);
    // Rings the monitor listening at `path`; false (with the reason) when
    // none answers there.
    [[nodiscard]] static bool ring(const QString& path, QString* error = nullptr);

    InstanceDoorbell(const InstanceDoorbell&) = delete;
    InstanceDoorbell& operator=(const InstanceDoorbell&) = delete;
    ~InstanceDoorbell();

private:
    class Listener;
    explicit InstanceDoorbell(std::unique_ptr<Listener> listener);
    std::unique_ptr<Listener> listener_;
};

}  // namespace talvo::monitor
