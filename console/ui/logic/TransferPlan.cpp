#include "console/ui/logic/TransferPlan.h"

namespace talvo::console {

transfer::SectionSet SectionsToMove(const PageTreeModel& tree) {
    transfer::SectionSet sections;
    for (int position = 0; position <= kLastTransferPosition; ++position) {
        const auto& section = PageNodes().at(static_cast<std::size_t>(position)).section;
        if (section && tree.selectedForTransfer(position)) sections.insert(*section);
    }
    return sections;
}

}  // namespace talvo::console
