#pragma once

#include "common/transfer/sections/TransferSections.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace talvo::console {

// What the central area shows for a node of the page tree.
enum class PageKind {
    Splash,
    ExpansionEditor,
    ExtinguishingEditor,
    PowerStationEditor,
    RemoteModuleEditor,
    ZoneEditor,
    OutputEditor,
    PanelSettingsEditor,
    EventLog,
    InspectionsRegister,
    OccasionalRegister,
};

inline constexpr int kPageNodeCount = 13;
inline constexpr int kRootPosition = 0;
inline constexpr int kEventLogPosition = 9;
// Nodes 0..9 take part in transfers; the registers never do.
inline constexpr int kLastTransferPosition = 9;

struct PageNode {
    int level;
    int parent;  // -1 for the root
    PageKind page;
    std::optional<transfer::Section> section;  // what a read or send moves for it
};

[[nodiscard]] const std::array<PageNode, kPageNodeCount>& PageNodes();
[[nodiscard]] bool HasChildren(int position);

// The page a node opens: the expansion editor only on the 8/24-zone model.
[[nodiscard]] PageKind PageOfNode(int position, std::uint8_t tipoCentrale);

// How the user asked for a check mark: the double-click and the pop-up's
// select entry never mark the event log; Alt+T marks any node.
enum class MarkGesture { DoubleClick, AltT };

// Check marks and titles of the page tree, without the tree view.
class PageTreeModel {
public:
    // Titles of nodes 1..12 from the language texts; the root title is
    // set by the window's refresh rules.
    void retitle(const std::function<QString(int)>& text);
    void setRootTitle(const QString& title) { titles_[kRootPosition] = title; }
    [[nodiscard]] const QString& title(int position) const { return titles_.at(position); }

    // Toggles the mark of `position`; false when the gesture may not.
    bool toggleMark(int position, MarkGesture gesture);
    void setMarked(int position, bool marked) { marks_.at(position) = marked; }
    [[nodiscard]] bool marked(int position) const { return marks_.at(position); }
    // After a successful transfer: nodes 0..9 lose their marks.
    void clearTransferMarks();

    // The node text a transfer shows for `position`: for a node two levels
    // down "<parent> - <node>".
    [[nodiscard]] QString sectionTitle(int position) const;

    // A leaf moves when it, its parent or the root carries the mark.
    [[nodiscard]] bool selectedForTransfer(int position) const;

private:
    std::array<QString, kPageNodeCount> titles_{};
    std::array<bool, kPageNodeCount> marks_{};
};

}  // namespace talvo::console
