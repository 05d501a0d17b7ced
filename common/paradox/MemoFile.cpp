#include "common/paradox/MemoFile.h"

#include "common/paradox/ByteOrder.h"

#include <QFile>

namespace talvo::paradox {

namespace {

// Every .MB block is a multiple of 4 KiB; the first is the header.
constexpr qint64 kChunk = 4096;

enum class BlockType : std::uint8_t { Header = 0, Single = 2, SubAllocated = 3 };

// Single-value block: type, size in chunks, length, modification number.
constexpr qint64 kSingleHeaderBytes = 9;
// Sub-allocated block: a 12-byte header, then 64 slots of 5 bytes each:
// data offset / 16, length in 16-byte pieces (rounded up), modification
// number, bytes used in the last piece.
constexpr int kSlotArray = 12;
constexpr int kSlotBytes = 5;
constexpr int kSlotCount = 64;
constexpr int kPiece = 16;
constexpr std::uint32_t kSingleSlot = 0xFF;

}  // namespace

MemoFile::MemoFile(QString path, std::unique_ptr<QFile> file, qint64 size)
    : path_(std::move(path)), file_(std::move(file)), size_(size) {}
MemoFile::MemoFile(MemoFile&&) noexcept = default;
MemoFile& MemoFile::operator=(MemoFile&&) noexcept = default;
MemoFile::~MemoFile() = default;

Result<MemoFile> MemoFile::open(const QString& path) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return ParadoxError{path, QStringLiteral("cannot be opened: %1").arg(file->errorString())};
    const qint64 size = file->size();
    char type = 1;
    if (size < kChunk || !file->getChar(&type) ||
        static_cast<std::uint8_t>(type) != static_cast<std::uint8_t>(BlockType::Header))
        return ParadoxError{path, QStringLiteral("is not a Paradox memo file")};
    return MemoFile(path, std::move(file), size);
}

Result<QByteArray> MemoFile::bytesAt(qint64 offset, qint64 count) {
    if (offset < 0 || count < 0 || offset + count > size_)
        return fail(
            QStringLiteral("a memo needs bytes %1 to %2, past the end of the file (%3 bytes)")
                .arg(offset)
                .arg(offset + count)
                .arg(size_));
    QByteArray bytes;
    if (!file_->seek(offset) || (bytes = file_->read(count)).size() != count)
        return fail(QStringLiteral("cannot be read at offset %1").arg(offset));
    return bytes;
}

Result<QByteArray> MemoFile::read(std::uint32_t location, std::uint32_t length) {
    const qint64 block = location & ~std::uint32_t{0xFF};
    const std::uint32_t slot = location & 0xFF;
    if (block < kChunk)
        return fail(
            QStringLiteral("a memo points to offset %1, inside the file header").arg(block));
    if (block >= size_)
        return fail(
            QStringLiteral("a memo points to offset %1, past the end of the file (%2 bytes)")
                .arg(block)
                .arg(size_));
    if (slot == kSingleSlot) return readSingle(block, length);
    if (slot >= kSlotCount)
        return fail(QStringLiteral("a memo names slot %1 of the block at offset %2; blocks have %3")
                        .arg(slot)
                        .arg(block)
                        .arg(kSlotCount));
    return readSubAllocated(block, static_cast<int>(slot), length);
}

Result<QByteArray> MemoFile::readSingle(qint64 block, std::uint32_t length) {
    auto head = bytesAt(block, kSingleHeaderBytes);
    if (!head) return head.error();
    const ByteView view = ViewOf(head.value());
    if (view[0] != static_cast<std::uint8_t>(BlockType::Single))
        return fail(QStringLiteral("the block at offset %1 is of type %2, not a single-memo block")
                        .arg(block)
                        .arg(view[0]));
    const qint64 capacity = LittleU16(view, 1) * kChunk - kSingleHeaderBytes;
    const std::uint32_t stored = LittleU32(view, 3);
    if (stored != length)
        return fail(QStringLiteral("the memo at offset %1 holds %2 bytes, the table says %3")
                        .arg(block)
                        .arg(stored)
                        .arg(length));
    if (length > capacity)
        return fail(QStringLiteral("the memo at offset %1 is longer than its block").arg(block));
    return bytesAt(block + kSingleHeaderBytes, length);
}

Result<QByteArray> MemoFile::readSubAllocated(qint64 block, int slot, std::uint32_t length) {
    if (cachedOffset_ != block) {
        auto bytes = bytesAt(block, kChunk);
        if (!bytes) return bytes.error();
        cachedBlock_ = std::move(bytes.value());
        cachedOffset_ = block;
    }
    const ByteView view = ViewOf(cachedBlock_);
    if (view[0] != static_cast<std::uint8_t>(BlockType::SubAllocated))
        return fail(QStringLiteral("the block at offset %1 is of type %2, not a shared memo block")
                        .arg(block)
                        .arg(view[0]));
    const ByteView entry = view.subspan(kSlotArray + slot * kSlotBytes, kSlotBytes);
    const int start = entry[0] * kPiece;
    const int pieces = entry[1];
    const int lastPiece = entry[4];
    if (start == 0 || pieces == 0 || lastPiece == 0 || lastPiece > kPiece)
        return fail(
            QStringLiteral("slot %1 of the block at offset %2 holds no memo").arg(slot).arg(block));
    const std::uint32_t stored = static_cast<std::uint32_t>((pieces - 1) * kPiece + lastPiece);
    if (stored != length)
        return fail(
            QStringLiteral("slot %1 of the block at offset %2 holds %3 bytes, the table says %4")
                .arg(slot)
                .arg(block)
                .arg(stored)
                .arg(length));
    if (start + static_cast<qint64>(stored) > kChunk)
        return fail(QStringLiteral("slot %1 of the block at offset %2 runs past the block")
                        .arg(slot)
                        .arg(block));
    return cachedBlock_.mid(start, stored);
}

}  // namespace talvo::paradox
