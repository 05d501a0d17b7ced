#include "common/monitor/PortSlots.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvo::monitor {
namespace {

struct SlotCase {
    const char* name;
    std::array<int, kPanelCount> com;       // Com of panels 0..7
    std::array<int, kPortCount> slotPanel;  // the panel of slots 0..7 (255: none)
    std::array<PanelPortState, kPanelCount> panels;
};

constexpr int N = kNoPanel;
const PanelPortState kOff{PanelPort::NotConfigured, N};
const PanelPortState kPolled{PanelPort::Polled, N};
const PanelPortState kInvalid{PanelPort::InvalidPort, N};
PanelPortState TakenBy(int owner) { return {PanelPort::PortTaken, owner}; }

class PortSlotCases : public ::testing::TestWithParam<SlotCase> {};

TEST_P(PortSlotCases, EachPortServesOnePanelAndEveryOtherPanelSaysWhy) {
    const SlotCase& c = GetParam();
    Panels panels;
    for (std::size_t p = 0; p < panels.size(); ++p) panels[p].Com = c.com[p];
    const PortAssignment assignment = AssignPortSlots(panels);
    for (std::size_t k = 0; k < kPortCount; ++k) {
        EXPECT_EQ(assignment.ports[k].panel, c.slotPanel[k]) << "slot " << k;
        EXPECT_EQ(assignment.ports[k].state, c.slotPanel[k] == N ? 0 : 1) << "slot " << k;
    }
    for (std::size_t p = 0; p < kPanelCount; ++p) {
        EXPECT_EQ(assignment.panels[p], c.panels[p]) << "panel " << p;
        EXPECT_EQ(assignment.panels[p].monitored(), c.panels[p].port == PanelPort::Polled);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PortSlotCases,
    ::testing::Values(SlotCase{"NoPanelConfigured",
                               {0, 0, 0, 0, 0, 0, 0, 0},
                               {N, N, N, N, N, N, N, N},
                               {kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff}},
                      SlotCase{
                          "EachPanelOnItsPort",
                          {8, 7, 6, 5, 4, 3, 2, 1},
                          {7, 6, 5, 4, 3, 2, 1, 0},
                          {kPolled, kPolled, kPolled, kPolled, kPolled, kPolled, kPolled, kPolled}},
                      SlotCase{"LaterPanelTakesASharedPort",
                               {3, 0, 0, 0, 3, 0, 0, 0},
                               {N, N, 4, N, N, N, N, N},
                               {TakenBy(4), kOff, kOff, kOff, kPolled, kOff, kOff, kOff}},
                      SlotCase{"ThreeOnOnePortAllNameTheLast",
                               {1, 1, 2, 1, 0, 0, 0, 0},
                               {3, 2, N, N, N, N, N, N},
                               {TakenBy(3), TakenBy(3), kPolled, kPolled, kOff, kOff, kOff, kOff}},
                      SlotCase{"PortOutsideOneToEight",
                               {9, -1, 8, 0, 0, 0, 0, 0},
                               {N, N, N, N, N, N, N, 2},
                               {kInvalid, kInvalid, kPolled, kOff, kOff, kOff, kOff, kOff}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace talvo::monitor
