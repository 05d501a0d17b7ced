#pragma once

#include "common/printouts/ConfigPrintouts.h"
#include "console/ui/logic/PageTree.h"

#include <cstdint>
#include <vector>

namespace talvo::console {

// The sections the tree's marks choose for printing, in tree order: a page
// prints when it, its parent or the root carries the mark, and only when
// the model has it.
[[nodiscard]] std::vector<printouts::PrintSection> MarkedPrintSections(const PageTreeModel& tree,
                                                                       std::uint8_t tipoCentrale);

// File -> print: every section of the model.
[[nodiscard]] std::vector<printouts::PrintSection> AllPrintSectionsOf(std::uint8_t tipoCentrale);

}  // namespace talvo::console
