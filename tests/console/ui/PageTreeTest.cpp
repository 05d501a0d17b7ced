#include "console/ui/logic/PageTree.h"
#include "console/ui/logic/TransferPlan.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(PageTreeTest, DoubleClickNeverMarksTheEventLogButAltTDoes) {
    struct Case {
        int position;
        console::MarkGesture gesture;
        bool marks;
    };
    const Case cases[] = {
        {0, console::MarkGesture::DoubleClick, true},  {6, console::MarkGesture::DoubleClick, true},
        {9, console::MarkGesture::DoubleClick, false}, {9, console::MarkGesture::AltT, true},
        {12, console::MarkGesture::DoubleClick, true}, {11, console::MarkGesture::AltT, true},
    };
    for (const Case& c : cases) {
        console::PageTreeModel tree;
        EXPECT_EQ(tree.toggleMark(c.position, c.gesture), c.marks) << c.position;
        EXPECT_EQ(tree.marked(c.position), c.marks) << c.position;
        if (c.marks) {
            tree.toggleMark(c.position, c.gesture);
            EXPECT_FALSE(tree.marked(c.position)) << "a second toggle removes the mark";
        }
    }
}

TEST(PageTreeTest, TitlesComeFromTextsAndTwoLevelsDownTheParentLeads) {
    console::PageTreeModel tree;
    tree.retitle([](int n) { return QStringLiteral("t%1").arg(n); });
    tree.setRootTitle(QStringLiteral("Talvo - 4 1.3"));
    EXPECT_EQ(tree.title(1), QStringLiteral("t10100"));
    EXPECT_EQ(tree.title(12), QStringLiteral("t10111"));
    EXPECT_EQ(tree.sectionTitle(3), QStringLiteral("t10100 - t10102"));
    EXPECT_EQ(tree.sectionTitle(6), QStringLiteral("t10105"));
    EXPECT_EQ(tree.sectionTitle(0), QStringLiteral("Talvo - 4 1.3"));
}

TEST(PageTreeTest, TheExpansionNodeOpensItsEditorOnlyOnTheEightZoneModel) {
    EXPECT_EQ(console::PageOfNode(2, '4'), console::PageKind::ExpansionEditor);
    EXPECT_EQ(console::PageOfNode(2, '3'), console::PageKind::Splash);
    EXPECT_EQ(console::PageOfNode(2, '2'), console::PageKind::Splash);
    EXPECT_EQ(console::PageOfNode(4, '2'), console::PageKind::PowerStationEditor);
    EXPECT_EQ(console::PageOfNode(5, '3'), console::PageKind::RemoteModuleEditor);
    EXPECT_EQ(console::PageOfNode(9, '3'), console::PageKind::EventLog);
    EXPECT_EQ(console::PageOfNode(10, '3'), console::PageKind::Splash);
}

TEST(PageTreeTest, SuccessClearsTheMarksOfTheTransferNodesOnly) {
    console::PageTreeModel tree;
    for (int i = 0; i < console::kPageNodeCount; ++i) tree.setMarked(i, true);
    tree.clearTransferMarks();
    for (int i = 0; i <= 9; ++i) EXPECT_FALSE(tree.marked(i)) << i;
    EXPECT_TRUE(tree.marked(11));
    EXPECT_TRUE(tree.marked(12));
}

TEST(TransferPlanTest, ALeafMovesWhenItItsParentOrTheRootIsMarked) {
    struct Case {
        std::vector<int> marked;
        transfer::SectionSet expected;
    };
    const Case cases[] = {
        {{}, {}},
        {{0}, transfer::SectionSet::all()},
        {{1},
         {transfer::Section::Expansions, transfer::Section::Modules,
          transfer::Section::PowerStations, transfer::Section::RemoteDevices}},
        {{3, 6}, {transfer::Section::Modules, transfer::Section::Zones}},
        {{9, 10, 11}, {}},  // event log and registers move nothing
        {{8}, {transfer::Section::PanelSettings}},
    };
    for (const Case& c : cases) {
        console::PageTreeModel tree;
        for (int p : c.marked) tree.setMarked(p, true);
        EXPECT_TRUE(console::SectionsToMove(tree) == c.expected) << c.marked.size();
    }
}

}  // namespace
}  // namespace talvo
