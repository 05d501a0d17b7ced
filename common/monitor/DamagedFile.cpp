#include "common/monitor/DamagedFile.h"

#include <QFile>

namespace talvo::monitor {
namespace {

constexpr int kMaxCopies = 100;

std::optional<QByteArray> ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

}  // namespace

std::optional<QString> KeepDamagedFileAside(const QString& path) {
    const std::optional<QByteArray> damaged = ReadAll(path);
    if (!damaged) return std::nullopt;
    for (int n = 1; n <= kMaxCopies; ++n) {
        const QString aside =
            path + (n == 1 ? QStringLiteral(".damaged") : QStringLiteral(".damaged-%1").arg(n));
        if (QFile::exists(aside)) {
            if (ReadAll(aside) == damaged) return aside;
            continue;
        }
        // QFile::copy never replaces an existing file.
        return QFile::copy(path, aside) ? std::optional<QString>(aside) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace talvo::monitor
