#include "common/monitor/archive/ArchiveFile.h"

#include "common/platform/NativePath.h"
#include "common/platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace talvo::monitor {
namespace {

// About a megabyte of whole records per read: a million records take a few
// dozen reads.
constexpr qint64 kBlockBytes = qint64{kLogRecordSize} * 43'690;

bool MakeFolderOf(const QString& path, QString* error) {
    const QString folder = QFileInfo(path).absolutePath();
    if (QDir().mkpath(folder)) return true;
    if (error) *error = QStringLiteral("Cannot create folder %1").arg(folder);
    return false;
}

bool Fail(QString* error, const QString& what, const QFile& file) {
    if (error) *error = what.arg(file.fileName(), file.errorString());
    return false;
}

}  // namespace

ArchiveFile ArchiveFile::inProgramFolder(const QString& programFolder) {
    return ArchiveFile(NativePath(programFolder, QString::fromLatin1(kArchiveFile)));
}

bool ArchiveFile::ensureExists(QString* error) const {
    if (QFileInfo::exists(path_)) return true;
    return append({}, error);
}

bool ArchiveFile::append(std::span<const LogRecord> records, QString* error) const {
    if (!MakeFolderOf(path_, error)) return false;
    QFile file(path_);
    if (!file.open(QIODevice::ReadWrite))
        return Fail(error, QStringLiteral("Cannot open file %1: %2"), file);
    // A torn tail is dropped, so the new records line up with the old ones.
    const qint64 wholeEnd = file.size() - file.size() % kLogRecordSize;
    if (wholeEnd != file.size() && !file.resize(wholeEnd))
        return Fail(error, QStringLiteral("Cannot write file %1: %2"), file);
    if (records.empty()) return true;

    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(records.size()) * kLogRecordSize);
    for (const LogRecord& record : records) {
        const LogRecordBytes encoded = EncodeLogRecord(record);
        bytes.append(reinterpret_cast<const char*>(encoded.data()), kLogRecordSize);
    }
    if (!file.seek(wholeEnd) || file.write(bytes) != bytes.size() || !file.flush())
        return Fail(error, QStringLiteral("Cannot write file %1: %2"), file);
    return true;
}

bool ArchiveFile::readBlocks(const BlockVisitor& visit, QString* error) const {
    QFile file(path_);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly))
        return Fail(error, QStringLiteral("Cannot open file %1: %2"), file);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(kBlockBytes));
    std::size_t carried = 0;  // bytes of a record split between two reads
    for (;;) {
        const qint64 got = file.read(reinterpret_cast<char*>(buffer.data() + carried),
                                     kBlockBytes - static_cast<qint64>(carried));
        if (got < 0) return Fail(error, QStringLiteral("Cannot read file %1: %2"), file);
        if (got == 0) return true;  // what is carried now is a torn tail
        const std::size_t filled = carried + static_cast<std::size_t>(got);
        const std::size_t whole = filled - filled % kLogRecordSize;
        visit(std::span<const std::uint8_t>(buffer.data(), whole));
        carried = filled - whole;
        std::copy(buffer.begin() + static_cast<std::ptrdiff_t>(whole),
                  buffer.begin() + static_cast<std::ptrdiff_t>(filled), buffer.begin());
    }
}

bool ArchiveFile::replace(const QByteArray& bytes, QString* error) const {
    return MakeFolderOf(path_, error) && WriteFileAtomically(path_, bytes, error);
}

}  // namespace talvo::monitor
