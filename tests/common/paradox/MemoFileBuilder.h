#pragma once

#include <QByteArray>

namespace talvo::paradox::testing {

// Builds a .MB file: a 4 KiB header block, then values either in a block of
// their own (type 2) or in slots of a shared 4 KiB block (type 3).
class MemoFileBuilder {
public:
    MemoFileBuilder();

    // Stores `data` as Paradox does (its own block above 2 KiB, else a shared
    // slot) and returns the location to put in the record's pointer.
    quint32 add(const QByteArray& data);
    quint32 addSingle(const QByteArray& data);
    quint32 addShared(const QByteArray& data);

    [[nodiscard]] bool holdsValues() const { return file_.size() > kBlock; }
    [[nodiscard]] const QByteArray& bytes() const { return file_; }

    static constexpr int kBlock = 4096;

private:
    qint64 appendBlock(char type, int blocks);

    QByteArray file_;
    qint64 shared_ = -1;  // offset of the shared block being filled
    int nextSlot_ = 0;
    int nextFree_ = 0;  // offset in the shared block of its first free byte
};

}  // namespace talvo::paradox::testing
