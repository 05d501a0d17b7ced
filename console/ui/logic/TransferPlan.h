#pragma once

#include "ui/logic/ConfigTransfer.h"
#include "ui/logic/PageTree.h"

#include <cstdint>
#include <vector>

namespace talvo {

// The sections a read or send moves, in tree order: nodes 0..9 that are
// leaves selected for transfer and carry a section; power stations and
// remote devices only on the 8/24-zone model.
[[nodiscard]] std::vector<SectionJob> SectionsToMove(const PageTreeModel& tree,
                                                     std::uint8_t tipoCentrale);

}  // namespace talvo
