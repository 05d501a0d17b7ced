#pragma once

#include "common/db/Restructure.h"

#include <QString>

namespace talvo::db {

// One step per described table, on the caller's status label or else on the
// progress window (shown on construction, hidden on destruction, also when
// a failure leaves the loop).
class TableProgress {
public:
    TableProgress(StatusLabel* label, ProgressSink* sink, bool showPath, int rows,
                  const QString& caption = {});
    ~TableProgress();
    TableProgress(const TableProgress&) = delete;
    TableProgress& operator=(const TableProgress&) = delete;

    void table(const QString& path, const QString& name);

private:
    StatusLabel* label_;
    ProgressSink* sink_;
    bool showPath_;
};

// The folder of a described table: `target`, or the sub-folder PATH below
// it. A PATH that would leave the target (an absolute path, "..") is refused
// with a DatabaseError.
[[nodiscard]] QString DescribedTableFolder(const QString& target, const QString& path);

}  // namespace talvo::db
