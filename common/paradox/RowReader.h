#pragma once

#include "common/paradox/ParadoxError.h"
#include "common/paradox/ParadoxHeader.h"

#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace talvo::paradox {

// Streams a table's rows in chain order, one block in memory at a time;
// memo values are fetched from the .MB file as their rows come.
class RowReader {
public:
    RowReader(QString path, TableHeader header);
    RowReader(RowReader&&) noexcept;
    RowReader& operator=(RowReader&&) noexcept;
    ~RowReader();

    // Fills `row` with the next record, one value per field; false at the end
    // of the table or when an error stops the reading (see error()).
    [[nodiscard]] bool next(std::vector<QVariant>& row);
    [[nodiscard]] const std::optional<ParadoxError>& error() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace talvo::paradox
