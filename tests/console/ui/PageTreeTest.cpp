#include "ui/logic/PageTree.h"
#include "ui/logic/TransferPlan.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(PageTreeTest, DoubleClickNeverMarksTheEventLogButAltTDoes) {
    struct Case {
        int position;
        MarkGesture gesture;
        bool marks;
    };
    const Case cases[] = {
        {0, MarkGesture::DoubleClick, true},  {6, MarkGesture::DoubleClick, true},
        {9, MarkGesture::DoubleClick, false}, {9, MarkGesture::AltT, true},
        {12, MarkGesture::DoubleClick, true}, {11, MarkGesture::AltT, true},
    };
    for (const Case& c : cases) {
        PageTreeModel tree;
        EXPECT_EQ(tree.toggleMark(c.position, c.gesture), c.marks) << c.position;
        EXPECT_EQ(tree.marked(c.position), c.marks) << c.position;
        if (c.marks) {
            tree.toggleMark(c.position, c.gesture);
            EXPECT_FALSE(tree.marked(c.position)) << "a second toggle removes the mark";
        }
    }
}

TEST(PageTreeTest, TitlesComeFromTextsAndTwoLevelsDownTheParentLeads) {
    PageTreeModel tree;
    tree.retitle([](int n) { return QStringLiteral("t%1").arg(n); });
    tree.setRootTitle(QStringLiteral("Talvo - 4 1.3"));
    EXPECT_EQ(tree.title(1), QStringLiteral("t10100"));
    EXPECT_EQ(tree.title(12), QStringLiteral("t10111"));
    EXPECT_EQ(tree.sectionTitle(3), QStringLiteral("t10100 - t10102"));
    EXPECT_EQ(tree.sectionTitle(6), QStringLiteral("t10105"));
    EXPECT_EQ(tree.sectionTitle(0), QStringLiteral("Talvo - 4 1.3"));
}

TEST(PageTreeTest, TheExpansionNodeOpensItsEditorOnlyOnTheEightZoneModel) {
    EXPECT_EQ(PageOfNode(2, '4'), PageKind::ExpansionEditor);
    EXPECT_EQ(PageOfNode(2, '3'), PageKind::Splash);
    EXPECT_EQ(PageOfNode(2, '2'), PageKind::Splash);
    EXPECT_EQ(PageOfNode(4, '2'), PageKind::PowerStationEditor);
    EXPECT_EQ(PageOfNode(5, '3'), PageKind::RemoteModuleEditor);
    EXPECT_EQ(PageOfNode(9, '3'), PageKind::EventLog);
    EXPECT_EQ(PageOfNode(10, '3'), PageKind::Splash);
}

TEST(PageTreeTest, SuccessClearsTheMarksOfTheTransferNodesOnly) {
    PageTreeModel tree;
    for (int i = 0; i < kPageNodeCount; ++i) tree.setMarked(i, true);
    tree.clearTransferMarks();
    for (int i = 0; i <= 9; ++i) EXPECT_FALSE(tree.marked(i)) << i;
    EXPECT_TRUE(tree.marked(11));
    EXPECT_TRUE(tree.marked(12));
}

TEST(TransferPlanTest, ALeafMovesWhenItItsParentOrTheRootIsMarked) {
    struct Case {
        std::vector<int> marked;
        SectionSet expected;
    };
    const Case cases[] = {
        {{}, {}},
        {{0}, SectionSet::all()},
        {{1},
         {Section::Expansions, Section::Modules, Section::PowerStations, Section::RemoteDevices}},
        {{3, 6}, {Section::Modules, Section::Zones}},
        {{9, 10, 11}, {}},  // event log and registers move nothing
        {{8}, {Section::PanelSettings}},
    };
    for (const Case& c : cases) {
        PageTreeModel tree;
        for (int p : c.marked) tree.setMarked(p, true);
        EXPECT_TRUE(SectionsToMove(tree) == c.expected) << c.marked.size();
    }
}

}  // namespace
}  // namespace talvo
