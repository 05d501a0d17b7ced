#pragma once

#include "link/sections/TransferSections.h"

namespace talvo {

// Runs a read or send of the chosen sections over the panel link: opens
// the port, checks the panel's identity, moves the sections in their fixed
// order and closes the port. True when every section succeeded.
class ConfigTransfer {
public:
    virtual ~ConfigTransfer() = default;
    virtual bool run(TransferMode mode, SectionSet sections) = 0;
};

}  // namespace talvo
