#pragma once

#include "link/sections/TransferSections.h"
#include "ui/logic/PageTree.h"

namespace talvo {

// The sections of the tree's nodes 0..9 that a read or send moves: those of
// the leaves selected for transfer. (Which of them a model has is the
// transfer's own rule.)
[[nodiscard]] SectionSet SectionsToMove(const PageTreeModel& tree);

}  // namespace talvo
