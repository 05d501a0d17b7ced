#pragma once

namespace talvo::console {

// Heights of the left panel's halves for the Layout menu's choices.
struct LeftPanelHeights {
    bool leftVisible = true;
    int pages = 0;
    int customers = 0;
};

inline constexpr int kLeftSplitterHeight = 3;

// Both shown: the customers take a quarter of the height below the
// splitter, the pages the rest; one shown fills the panel; none hides it.
[[nodiscard]] LeftPanelHeights LayOutLeftPanel(bool pagesShown, bool customersShown, int height);

}  // namespace talvo::console
