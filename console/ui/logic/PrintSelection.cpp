#include "console/ui/logic/PrintSelection.h"

namespace talvo::console {

std::vector<printouts::PrintSection> MarkedPrintSections(const PageTreeModel& tree,
                                                         std::uint8_t tipoCentrale) {
    std::vector<printouts::PrintSection> sections;
    for (printouts::PrintSection section : printouts::AllPrintSections()) {
        // Sections are numbered as their tree nodes.
        if (tree.selectedForTransfer(static_cast<int>(section)) &&
            printouts::PrintsOnModel(section, tipoCentrale))
            sections.push_back(section);
    }
    return sections;
}

std::vector<printouts::PrintSection> AllPrintSectionsOf(std::uint8_t tipoCentrale) {
    std::vector<printouts::PrintSection> sections;
    for (printouts::PrintSection section : printouts::AllPrintSections())
        if (printouts::PrintsOnModel(section, tipoCentrale)) sections.push_back(section);
    return sections;
}

}  // namespace talvo::console
