#pragma once

#include "common/transfer/sections/TransferSections.h"
#include "console/ui/logic/PageTree.h"

namespace talvo::console {

// The sections of the tree's nodes 0..9 that a read or send moves: those of
// the leaves selected for transfer. (Which of them a model has is the
// transfer's own rule.)
[[nodiscard]] transfer::SectionSet SectionsToMove(const PageTreeModel& tree);

}  // namespace talvo::console
