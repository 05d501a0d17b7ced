#include "console/ui/logic/LeftPanelLayout.h"

#include <algorithm>

namespace talvo::console {

LeftPanelHeights LayOutLeftPanel(bool pagesShown, bool customersShown, int height) {
    height = std::max(height, 0);
    if (pagesShown && customersShown) {
        const int customers = height / 4;
        return {true, std::max(height - customers - kLeftSplitterHeight, 0), customers};
    }
    if (pagesShown) return {true, height, 0};
    if (customersShown) return {true, 0, height};
    return {false, 0, 0};
}

}  // namespace talvo::console
