#include "tests/common/paradox/MemoFileBuilder.h"

#include <QtEndian>

namespace talvo::paradox::testing {

namespace {

constexpr int kSlots = 64;
constexpr int kSlotArray = 12;
constexpr int kSlotBytes = 5;
constexpr int kFirstData = 0x150;  // after the header and the 64 slots, 16-aligned
constexpr int kPiece = 16;
constexpr int kSharedLimit = 2048;
constexpr quint16 kModification = 1;

void PutU16(QByteArray& bytes, qint64 at, quint16 value) {
    qToLittleEndian(value, bytes.data() + at);
}

void PutU32(QByteArray& bytes, qint64 at, quint32 value) {
    qToLittleEndian(value, bytes.data() + at);
}

}  // namespace

MemoFileBuilder::MemoFileBuilder() {
    appendBlock(0, 1);
    PutU16(file_, 3, kModification);
}

qint64 MemoFileBuilder::appendBlock(char type, int blocks) {
    const qint64 at = file_.size();
    file_.append(QByteArray(qint64{blocks} * kBlock, '\0'));
    file_[at] = type;
    PutU16(file_, at + 1, static_cast<quint16>(blocks));
    return at;
}

quint32 MemoFileBuilder::add(const QByteArray& data) {
    return data.size() > kSharedLimit ? addSingle(data) : addShared(data);
}

quint32 MemoFileBuilder::addSingle(const QByteArray& data) {
    const int blocks = static_cast<int>((9 + data.size() + kBlock - 1) / kBlock);
    const qint64 at = appendBlock(2, blocks);
    PutU32(file_, at + 3, static_cast<quint32>(data.size()));
    PutU16(file_, at + 7, kModification);
    file_.replace(at + 9, data.size(), data);
    return static_cast<quint32>(at) | 0xFF;
}

quint32 MemoFileBuilder::addShared(const QByteArray& data) {
    const int pieces = static_cast<int>((data.size() + kPiece - 1) / kPiece);
    if (shared_ < 0 || nextSlot_ < 0 || nextFree_ + pieces * kPiece > kBlock) {
        shared_ = appendBlock(3, 1);
        nextSlot_ = kSlots - 1;  // slots are handed out from the last one down
        nextFree_ = kFirstData;
    }
    const int slot = nextSlot_--;
    const qint64 entry = shared_ + kSlotArray + slot * kSlotBytes;
    file_[entry] = static_cast<char>(nextFree_ / kPiece);
    file_[entry + 1] = static_cast<char>(pieces);
    PutU16(file_, entry + 2, kModification);
    const int inLastPiece = static_cast<int>(data.size() - (pieces - 1) * kPiece);
    file_[entry + 4] = static_cast<char>(inLastPiece);
    file_.replace(shared_ + nextFree_, data.size(), data);
    nextFree_ += pieces * kPiece;
    return static_cast<quint32>(shared_) | static_cast<quint32>(slot);
}

}  // namespace talvo::paradox::testing
