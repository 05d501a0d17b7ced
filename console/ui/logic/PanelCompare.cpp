#include "console/ui/logic/PanelCompare.h"

namespace talvo::console {

std::optional<PanelComparison> CompareWithPanel(ConsoleSession& session, PanelReader& reader) {
    PanelComparison comparison{session.working(), {}};
    const bool read = session.runPanelOperation(
        [&] { return reader.readInto(comparison.panel, transfer::SectionSet::all()); });
    if (!read) return std::nullopt;
    // The identity check has left the panel's model and firmware in the header.
    const config::Tag_Cliente& cliente = session.cliente();
    comparison.differences = transfer::CompareImages(
        comparison.panel, session.working(),
        {cliente.TipoCentrale, cliente.Rel_firmware, transfer::SectionSet::all()},
        [&session](int number) { return session.text(number); });
    return comparison;
}

bool SendChangedSections(ConsoleSession& session, ConfigTransfer& transfer,
                         const PanelComparison& comparison) {
    const transfer::SectionSet changed = comparison.changedSections();
    if (changed.empty()) return true;
    return session.transferSections(transfer::TransferMode::Send, transfer, changed);
}

void TakePanelValues(ConsoleSession& session, const PanelComparison& comparison) {
    if (session.busy()) return;
    session.working() = comparison.panel;
}

}  // namespace talvo::console
