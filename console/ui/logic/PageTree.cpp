#include "console/ui/logic/PageTree.h"

#include "common/i18n/ConsoleText.h"
#include "common/panel/PanelModel.h"

namespace talvo::console {

const std::array<PageNode, kPageNodeCount>& PageNodes() {
    using P = PageKind;
    using S = transfer::Section;
    static const std::array<PageNode, kPageNodeCount> nodes{{
        {0, -1, P::Splash, std::nullopt},
        {1, 0, P::Splash, std::nullopt},
        {2, 1, P::ExpansionEditor, S::Expansions},
        {2, 1, P::ExtinguishingEditor, S::Modules},
        {2, 1, P::PowerStationEditor, S::PowerStations},
        {2, 1, P::RemoteModuleEditor, S::RemoteDevices},
        {1, 0, P::ZoneEditor, S::Zones},
        {1, 0, P::OutputEditor, S::Outputs},
        {1, 0, P::PanelSettingsEditor, S::PanelSettings},
        {1, 0, P::EventLog, std::nullopt},
        {1, 0, P::Splash, std::nullopt},
        {2, 10, P::InspectionsRegister, std::nullopt},
        {2, 10, P::OccasionalRegister, std::nullopt},
    }};
    return nodes;
}

bool HasChildren(int position) {
    for (const PageNode& node : PageNodes()) {
        if (node.parent == position) return true;
    }
    return false;
}

PageKind PageOfNode(int position, std::uint8_t tipoCentrale) {
    const PageKind page = PageNodes().at(static_cast<std::size_t>(position)).page;
    if (page == PageKind::ExpansionEditor &&
        tipoCentrale != panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24))
        return PageKind::Splash;
    return page;
}

void PageTreeModel::retitle(const std::function<QString(int)>& text) {
    for (int i = 1; i < kPageNodeCount; ++i)
        titles_[static_cast<std::size_t>(i)] = text(i18n::kFirstNodeTitleText + i);
}

bool PageTreeModel::toggleMark(int position, MarkGesture gesture) {
    if (position < 0 || position >= kPageNodeCount) return false;
    if (gesture == MarkGesture::DoubleClick && position == kEventLogPosition) return false;
    marks_.at(static_cast<std::size_t>(position)) = !marks_.at(static_cast<std::size_t>(position));
    return true;
}

void PageTreeModel::clearTransferMarks() {
    for (int i = 0; i <= kLastTransferPosition; ++i) marks_[static_cast<std::size_t>(i)] = false;
}

QString PageTreeModel::sectionTitle(int position) const {
    const PageNode& node = PageNodes().at(static_cast<std::size_t>(position));
    if (node.level == 2) return title(node.parent) + QStringLiteral(" - ") + title(position);
    return title(position);
}

bool PageTreeModel::selectedForTransfer(int position) const {
    if (HasChildren(position)) return false;
    const PageNode& node = PageNodes().at(static_cast<std::size_t>(position));
    return marked(position) || (node.parent >= 0 && marked(node.parent)) || marked(kRootPosition);
}

}  // namespace talvo::console
