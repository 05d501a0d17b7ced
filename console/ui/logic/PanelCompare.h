#pragma once

// Programming -> compare with panel: the panel's configuration read into a
// scratch image beside the working one, and the two ways on from there.

#include "common/config/ConfigRecords.h"
#include "common/transfer/compare/ConfigCompare.h"
#include "console/ui/logic/ConfigTransfer.h"
#include "console/ui/logic/ConsoleSession.h"

#include <optional>
#include <vector>

namespace talvo::console {

// Reads the chosen sections from the panel into `image` (port, identity
// check, fixed order, port closed, as a read does), leaving the session's
// images alone. True when every section arrived.
class PanelReader {
public:
    virtual ~PanelReader() = default;
    virtual bool readInto(config::Tag_GlobalBuffer& image, transfer::SectionSet sections) = 0;
};

struct PanelComparison {
    // The working image with the panel's sections read over it, so the
    // fields the panel does not hold (names, the event log) stay as they are.
    config::Tag_GlobalBuffer panel;
    std::vector<transfer::FieldDifference> differences;

    [[nodiscard]] transfer::SectionSet changedSections() const {
        return transfer::SectionsThatDiffer(differences);
    }
};

// Reads every section of the model into a copy of the working image, as
// one panel operation of the session, and compares. nullopt when another
// operation runs or the read failed (the link has said why).
[[nodiscard]] std::optional<PanelComparison> CompareWithPanel(ConsoleSession& session,
                                                              PanelReader& reader);

// Sends the working image's sections that differ, in their fixed order.
// True when there was nothing to send or every one of them arrived.
bool SendChangedSections(ConsoleSession& session, ConfigTransfer& transfer,
                         const PanelComparison& comparison);

// The panel's values into the working image, unsaved, as a read leaves them.
void TakePanelValues(ConsoleSession& session, const PanelComparison& comparison);

}  // namespace talvo::console
