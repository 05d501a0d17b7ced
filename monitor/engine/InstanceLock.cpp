#include "monitor/engine/InstanceLock.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <utility>

namespace talvo::monitor {
namespace {

QString SystemError(const QString& what, const QString& path, int error) {
    return QStringLiteral("%1 %2: %3")
        .arg(what, path, QString::fromLocal8Bit(std::strerror(error)));
}

// The folder must be the user's own and closed to others: else another
// user could plant the lock file and keep every monitor from starting.
std::optional<QString> PrivateFolderFault(const QString& folder) {
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return SystemError(QStringLiteral("Cannot create folder"), folder, errno);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0)
        return SystemError(QStringLiteral("Cannot inspect folder"), folder, errno);
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 022) != 0)
        return QStringLiteral("Folder %1 is not a folder private to this user").arg(folder);
    return std::nullopt;
}

}  // namespace

QString RuntimeFolder(const QString& xdgRuntimeDir, unsigned uid) {
    if (QDir::isAbsolutePath(xdgRuntimeDir)) return QDir::cleanPath(xdgRuntimeDir);
    return QStringLiteral("/tmp/talvo-monitor-%1").arg(uid);
}

QString RuntimeFolderOfProcess() {
    return RuntimeFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), ::getuid());
}

std::pair<InstanceLock::Outcome, std::optional<InstanceLock>> InstanceLock::acquire(
    const QString& runtimeFolder, QString* error) {
    const auto failed = [&](const QString& why) {
        if (error) *error = why;
        return std::pair{Outcome::Failed, std::optional<InstanceLock>()};
    };
    if (const std::optional<QString> fault = PrivateFolderFault(runtimeFolder))
        return failed(*fault);

    const QString path = runtimeFolder + QLatin1Char('/') + QString::fromLatin1(kInstanceLockName);
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return failed(SystemError(QStringLiteral("Cannot open"), path, errno));
    InstanceLock lock(fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return {Outcome::Acquired, std::move(lock)};
    if (errno == EWOULDBLOCK) return {Outcome::HeldByAnother, std::nullopt};
    return failed(SystemError(QStringLiteral("Cannot lock"), path, errno));
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

// Closing the descriptor releases the lock.
InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace talvo::monitor
