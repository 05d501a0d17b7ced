#include "common/paradox/BlockChain.h"

#include <QFile>

#include <algorithm>

namespace talvo::paradox {

namespace {

// Block header: next block number, previous block number, and the offset of
// the last record (one record less than the data held; negative when empty).
constexpr std::size_t kNextBlock = 0;
constexpr std::size_t kLastRecordOffset = 4;

}  // namespace

BlockChain::BlockChain(QFile& file, const TableHeader& header, QString path)
    : file_(file),
      path_(std::move(path)),
      headerSize_(header.headerSize),
      blockSize_(header.blockSize),
      recordSize_(header.recordSize),
      blocksInFile_(static_cast<int>(
          std::max<qint64>(0, (file.size() - header.headerSize) / header.blockSize))),
      nextBlock_(header.firstBlock),
      lastBlock_(header.lastBlock),
      fileBlocks_(header.fileBlocks),
      visited_(static_cast<std::size_t>(blocksInFile_) + 1, false) {}

bool BlockChain::fail(const QString& reason) {
    error_ = ParadoxError{path_, reason};
    records_ = 0;
    return false;
}

bool BlockChain::next() {
    records_ = 0;
    if (error_) return false;
    if (nextBlock_ == 0) {
        if (lastRead_ != lastBlock_)
            return fail(QStringLiteral("the block chain ends at block %1, but the header names "
                                       "block %2 as its last: the table is damaged, rows are "
                                       "missing")
                            .arg(lastRead_)
                            .arg(lastBlock_));
        if (fileBlocks_ > blocksInFile_)
            return fail(QStringLiteral("the header counts %1 blocks, but the file holds %2 blocks: "
                                       "the file was cut short")
                            .arg(fileBlocks_)
                            .arg(blocksInFile_));
        return false;
    }
    const int number = nextBlock_;
    if (number > blocksInFile_)
        return fail(
            QStringLiteral("the block chain leads to block %1, but the file holds %2 blocks")
                .arg(number)
                .arg(blocksInFile_));
    if (visited_[static_cast<std::size_t>(number)])
        return fail(QStringLiteral("the block chain loops back to block %1").arg(number));
    visited_[static_cast<std::size_t>(number)] = true;
    lastRead_ = number;

    const qint64 offset = headerSize_ + qint64{number - 1} * blockSize_;
    if (!file_.seek(offset) || (block_ = file_.read(blockSize_)).size() != blockSize_)
        return fail(QStringLiteral("block %1 cannot be read").arg(number));

    const ByteView view = ViewOf(block_);
    nextBlock_ = LittleU16(view, kNextBlock);
    const int lastRecord = LittleI16(view, kLastRecordOffset);
    // Deleting records leaves their bytes behind and the count may claim more
    // than fits: never read past the block.
    const int capacity = (blockSize_ - kBlockHeaderBytes) / recordSize_;
    records_ = lastRecord < 0 ? 0 : std::min(lastRecord / recordSize_ + 1, capacity);
    return true;
}

ByteView BlockChain::record(int index) const {
    return ViewOf(block_).subspan(static_cast<std::size_t>(kBlockHeaderBytes + index * recordSize_),
                                  static_cast<std::size_t>(recordSize_));
}

}  // namespace talvo::paradox
