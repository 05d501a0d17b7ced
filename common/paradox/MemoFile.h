#pragma once

#include "common/paradox/ParadoxError.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class QFile;

namespace talvo::paradox {

// The .MB file beside a table, holding the memo and blob values that do not
// fit in their leaders. Reads only what a value needs.
class MemoFile {
public:
    // Opens the file and checks that it starts with a memo header block.
    [[nodiscard]] static Result<MemoFile> open(const QString& path);

    MemoFile(MemoFile&&) noexcept;
    MemoFile& operator=(MemoFile&&) noexcept;
    ~MemoFile();

    // The value stored at `location` (block offset, slot in the low byte), which
    // the table says is `length` bytes long.
    [[nodiscard]] Result<QByteArray> read(std::uint32_t location, std::uint32_t length);

    [[nodiscard]] const QString& path() const { return path_; }

private:
    MemoFile(QString path, std::unique_ptr<QFile> file, qint64 size);

    [[nodiscard]] ParadoxError fail(const QString& reason) const { return {path_, reason}; }
    // `count` bytes at `offset`, or an error when they are not all in the file.
    [[nodiscard]] Result<QByteArray> bytesAt(qint64 offset, qint64 count);
    [[nodiscard]] Result<QByteArray> readSingle(qint64 block, std::uint32_t length);
    [[nodiscard]] Result<QByteArray> readSubAllocated(qint64 block, int slot, std::uint32_t length);

    QString path_;
    std::unique_ptr<QFile> file_;
    qint64 size_ = 0;
    // Many small memos share one sub-allocated block; keep the last one read.
    qint64 cachedOffset_ = -1;
    QByteArray cachedBlock_;
};

}  // namespace talvo::paradox
