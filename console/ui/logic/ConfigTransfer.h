#pragma once

#include "common/transfer/sections/TransferSections.h"

#include <functional>

namespace talvo::console {

// Runs a read or send of the chosen sections over the panel link: opens
// the port, checks the panel's identity, moves the sections in their fixed
// order, then runs `then` on the same port when they all succeeded, and
// closes the port. No sections: `then` alone, after the identity check.
// True when every section and `then` succeeded.
class ConfigTransfer {
public:
    virtual ~ConfigTransfer() = default;
    virtual bool run(transfer::TransferMode mode, transfer::SectionSet sections,
                     const transfer::PanelStep& then = {}) = 0;
    // Reads the panel's event area into the image's `Eventi`, after the
    // same identity check. True when it was read whole.
    virtual bool readEventLog() = 0;
};

// How a page reads or sends its own sections: through the session, which
// runs one panel operation at a time. False when refused or failed.
using SectionTransfer = std::function<bool(transfer::TransferMode, transfer::SectionSet)>;

// How a page or its dialogs run sections followed by another panel
// operation in one port session, through the session.
using PanelRun = std::function<bool(transfer::TransferMode, transfer::SectionSet,
                                    const transfer::PanelStep& then)>;

}  // namespace talvo::console
