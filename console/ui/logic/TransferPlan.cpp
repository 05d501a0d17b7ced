#include "ui/logic/TransferPlan.h"

#include "data/PanelModel.h"

namespace talvo {

std::vector<SectionJob> SectionsToMove(const PageTreeModel& tree, std::uint8_t tipoCentrale) {
    const bool remoteDevices = tipoCentrale == PanelTypeByte(PanelTypeCode::Talvo8_24);
    std::vector<SectionJob> jobs;
    for (int position = 0; position <= kLastTransferPosition; ++position) {
        if (!tree.selectedForTransfer(position)) continue;
        const auto& section = PageNodes().at(static_cast<std::size_t>(position)).section;
        if (!section) continue;
        if (!remoteDevices && (*section == TransferSection::PowerStations ||
                               *section == TransferSection::RemoteDevices))
            continue;
        jobs.push_back({position, *section, tree.sectionTitle(position)});
    }
    return jobs;
}

}  // namespace talvo
