#pragma once

#include "common/paradox/ParadoxTable.h"

#include "tests/common/paradox/ParadoxWriter.h"

#include <QVariant>

#include <optional>
#include <vector>

namespace talvo::paradox::testing {

using Rows = std::vector<std::vector<QVariant>>;

struct ReadOutcome {
    Rows rows;
    std::optional<ParadoxError> error;
};

// Every row the table yields, and the error that stopped it, if any.
[[nodiscard]] ReadOutcome ReadRows(const ParadoxTable& table);

// Writes `files` as <folder>/<baseName>.DB (and .MB) and opens the table.
[[nodiscard]] Result<ParadoxTable> WriteAndOpen(const QString& folder, const QString& baseName,
                                                const TableFiles& files,
                                                const OpenOptions& options = {});

// A customer table with one field of every type and rows mixing values and
// blanks, memos in all three storage forms included.
[[nodiscard]] TableLayout EveryTypeLayout();

// `count` rows of (Id I, Nome A20), ids from 1.
[[nodiscard]] TableLayout NumberedLayout(int count);

}  // namespace talvo::paradox::testing
