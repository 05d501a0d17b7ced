#include "console/ui/TreeIcons.h"

#include "console/ui/logic/PageTree.h"

#include <QStyle>

#include <array>

namespace talvo::console {

QIcon PageNodeIcon(const QStyle& style, int position) {
    using S = QStyle::StandardPixmap;
    // One picture per node, from the desktop style so they match the theme.
    static constexpr std::array<S, kPageNodeCount> pictures{
        S::SP_CustomBase,         S::SP_ComputerIcon, S::SP_DriveHDIcon,
        S::SP_MessageBoxCritical, S::SP_DriveCDIcon,  S::SP_DesktopIcon,
        S::SP_FileDialogListView, S::SP_MediaVolume,  S::SP_FileDialogDetailedView,
        S::SP_FileDialogInfoView, S::SP_DirIcon,      S::SP_FileDialogContentsView,
        S::SP_FileIcon,
    };
    if (position <= kRootPosition || position >= kPageNodeCount) return {};
    return style.standardIcon(pictures[static_cast<std::size_t>(position)]);
}

}  // namespace talvo::console
