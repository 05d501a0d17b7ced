#include "common/panel/Firmware.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

struct NumericCase {
    const char* release;
    bool atLeast1_1;
    bool atLeast1_2;
    bool atLeast1_3;
};

TEST(Firmware, NumericComparisonAgainstEachLevel) {
    const NumericCase cases[] = {
        {"1.0", false, false, false}, {"1.1", true, false, false},  {"1.2", true, true, false},
        {"1.3", true, true, true},    {"1.10", true, false, false}, {"01.3", true, true, true},
        {"2.0", true, true, true},    {"", false, false, false},    {"abc", false, false, false},
    };
    for (const NumericCase& c : cases) {
        const QString release = QString::fromLatin1(c.release);
        SCOPED_TRACE(c.release);
        EXPECT_EQ(panel::FirmwareAtLeast(release, panel::FirmwareLevel::Release1_1), c.atLeast1_1);
        EXPECT_EQ(panel::FirmwareAtLeast(release, panel::FirmwareLevel::Release1_2), c.atLeast1_2);
        EXPECT_EQ(panel::FirmwareAtLeast(release, panel::FirmwareLevel::Release1_3), c.atLeast1_3);
    }
}

TEST(Firmware, TextComparisonGoesCharacterByCharacter) {
    // "1.10" and "01.3" are where the two comparisons part.
    const std::pair<const char*, bool> cases[] = {
        {"1.2", true},  {"1.3", true},   {"2", true},     {"10.0", true},
        {"1.1", false}, {"1.10", false}, {"01.3", false}, {"", false},
    };
    for (const auto& [release, expected] : cases) {
        EXPECT_EQ(panel::FirmwareTextAtLeast1_2(QString::fromLatin1(release)), expected) << release;
    }
}

TEST(Firmware, RulesUseTheComparisonTheirPlaceNames) {
    struct Case {
        const char* release;
        int scaco;
        int eventSlots;
        int ritAvvisoMax;
    };
    const Case cases[] = {
        {"1.3", 114, 1000, 30}, {"1.2", 114, 50, 30},    {"1.1", 103, 50, 9999},
        {"1.0", 103, 50, 9999}, {"1.10", 103, 50, 9999}, {"01.3", 114, 1000, 9999},
    };
    for (const Case& c : cases) {
        const QString release = QString::fromLatin1(c.release);
        SCOPED_TRACE(c.release);
        EXPECT_EQ(panel::StandardScaco(release), c.scaco);
        EXPECT_EQ(panel::EventSlotCount(release), c.eventSlots);
        EXPECT_EQ(panel::RitAvvisoMaximum(release), c.ritAvvisoMax);
    }
}

}  // namespace
}  // namespace talvo
