#include "common/monitor/InstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

namespace {

// The socket address of `path`; false when the path is too long for one.
bool SocketAddress(const QString& path, sockaddr_un* address) {
    const QByteArray native = QFile::encodeName(path);
    *address = {};
    address->sun_family = AF_UNIX;
    if (native.size() >= static_cast<qsizetype>(sizeof(address->sun_path))) return false;
    std::memcpy(address->sun_path, native.constData(), static_cast<std::size_t>(native.size()));
    return true;
}

}  // namespace

class InstanceDoorbell::Listener {
public:
    Listener(int fd, QByteArray path, std::function<void()> onRing)
        : fd_(fd),
          path_(std::move(path)),
          onRing_(std::move(onRing)),
          notifier_(fd, QSocketNotifier::Read) {
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { accept(); });
    }
    ~Listener() {
        notifier_.setEnabled(false);
        ::close(fd_);
        ::unlink(path_.constData());
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    void accept() {
        const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) return;
        // The ring is the connection itself.
        ::close(client);
        if (onRing_) onRing_();
    }

    int fd_;
    QByteArray path_;
    std::function<void()> onRing_;
    QSocketNotifier notifier_;
};

InstanceDoorbell::InstanceDoorbell(std::unique_ptr<Listener> listener)
    : listener_(std::move(listener)) {}

InstanceDoorbell::~InstanceDoorbell() = default;

QString InstanceDoorbell::socketPath(const QString& runtimeFolder, const QString& programFolder) {
    // A short name whatever the folder's length: socket paths are limited.
    const QByteArray hash =
        QCryptographicHash::hash(QDir::cleanPath(programFolder).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return runtimeFolder + QStringLiteral("/talvo-monitor-") + QString::fromLatin1(hash) +
           QStringLiteral(".sock");
}

std::unique_ptr<InstanceDoorbell> InstanceDoorbell::listen(const QString& path,
                                                           std::function<void()> onRing,
                                                           QString* error) {
    const auto failed = [&](const QString& what) {
        if (error) *error = SystemError(what, path, errno);
        return std::unique_ptr<InstanceDoorbell>();
    };
    sockaddr_un address{};
    if (!SocketAddress(path, &address)) {
        if (error) *error = QStringLiteral("The socket path %1 is too long").arg(path);
        return {};
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return failed(QStringLiteral("Cannot make a socket for"));
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(fd, 4) != 0) {
        const int why = errno;
        ::close(fd);
        errno = why;
        return failed(QStringLiteral("Cannot listen at"));
    }
    return std::unique_ptr<InstanceDoorbell>(new InstanceDoorbell(
        std::make_unique<Listener>(fd, QByteArray(address.sun_path), std::move(onRing))));
}

bool InstanceDoorbell::ring(const QString& path, QString* error) {
    sockaddr_un address{};
    if (!SocketAddress(path, &address)) {
        if (error) *error = QStringLiteral("The socket path %1 is too long").arg(path);
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        if (error) *error = SystemError(QStringLiteral("Cannot make a socket for"), path, errno);
        return false;
    }
    // The connection is the ring: the monitor listening may accept and
    // close it at once, so nothing is sent that could find it closed.
    const bool rung =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (!rung && error) *error = SystemError(QStringLiteral("Cannot reach"), path, errno);
    ::close(fd);
    return rung;
}

}  // namespace talvo::monitor
