#pragma once

#include "ui/logic/PageTree.h"

#include <QString>

#include <vector>

namespace talvo {

enum class TransferMode { Read, Send };

// One section of a whole-configuration transfer, in tree order.
struct SectionJob {
    int position;  // tree node
    TransferSection section;
    QString title;  // what the progress window shows
};

// Runs the section operations of a read or send over the panel link: opens
// the port, checks the panel's identity, moves the sections in order and
// closes the port. True when every section succeeded.
class ConfigTransfer {
public:
    virtual ~ConfigTransfer() = default;
    virtual bool run(TransferMode mode, const std::vector<SectionJob>& jobs) = 0;
};

}  // namespace talvo
