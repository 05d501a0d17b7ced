#pragma once

#include "common/transfer/sections/TransferSections.h"

#include <functional>

namespace talvo::console {

// Runs a read or send of the chosen sections over the panel link: opens
// the port, checks the panel's identity, moves the sections in their fixed
// order and closes the port. True when every section succeeded.
class ConfigTransfer {
public:
    virtual ~ConfigTransfer() = default;
    virtual bool run(transfer::TransferMode mode, transfer::SectionSet sections) = 0;
    // Reads the panel's event area into the image's `Eventi`, after the
    // same identity check. True when it was read whole.
    virtual bool readEventLog() = 0;
};

// How a page reads or sends its own sections: through the session, which
// runs one panel operation at a time. False when refused or failed.
using SectionTransfer = std::function<bool(transfer::TransferMode, transfer::SectionSet)>;

}  // namespace talvo::console
