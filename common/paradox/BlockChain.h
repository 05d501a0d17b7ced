#pragma once

#include "common/paradox/ByteOrder.h"
#include "common/paradox/ParadoxError.h"
#include "common/paradox/ParadoxHeader.h"

#include <QByteArray>

#include <optional>
#include <vector>

class QFile;

namespace talvo::paradox {

// Walks a table's data blocks in chain order (keyed tables are not stored in
// physical order), keeping one block in memory. Stops with an error on a
// chain that loops or leaves the file.
class BlockChain {
public:
    BlockChain(QFile& file, const TableHeader& header, QString path);

    // Loads the next block of the chain; false at the end or on an error.
    [[nodiscard]] bool next();
    [[nodiscard]] int recordCount() const { return records_; }
    [[nodiscard]] ByteView record(int index) const;
    [[nodiscard]] const std::optional<ParadoxError>& error() const { return error_; }

private:
    bool fail(const QString& reason);

    QFile& file_;
    QString path_;
    int headerSize_;
    int blockSize_;
    int recordSize_;
    int blocksInFile_;
    int nextBlock_;
    int lastBlock_;   // as the header gives it
    int fileBlocks_;  // as the header gives it
    int lastRead_ = 0;
    std::vector<bool> visited_;
    QByteArray block_;
    int records_ = 0;
    std::optional<ParadoxError> error_;
};

}  // namespace talvo::paradox
