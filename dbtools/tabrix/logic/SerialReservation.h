#pragma once

#include "common/db/Table.h"

#include <QtGlobal>

#include <deque>

namespace talvo::tabrix {

// Customer serials taken from the destination's customer sequence ahead of
// the rows that use them. A reservation commits at once, so no later run
// can hand the same serials out again, even when this one never commits
// the customers it wrote under them.
class SerialReservation {
public:
    explicit SerialReservation(db::Table& customers) : customers_(customers) {}

    // Drops what is left and reserves `count` serials past both the
    // sequence and the highest SerialCli in use; throws db::DatabaseError.
    void reserve(int count);
    // The next reserved serial; throws db::DatabaseError when none is left.
    [[nodiscard]] qint64 take();
    void clear() { reserved_.clear(); }

private:
    db::Table& customers_;
    std::deque<qint64> reserved_;
};

}  // namespace talvo::tabrix
