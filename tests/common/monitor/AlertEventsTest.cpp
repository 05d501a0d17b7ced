#include "common/monitor/AlertEvents.h"

#include "common/monitor/MonitorLanguage.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

namespace talvo::monitor {
namespace {

i18n::LanguageTable Shipped(const char* language) {
    i18n::LanguageTable table;
    test::TestFolder empty;
    EXPECT_EQ(LoadMonitorLanguage(table, empty.path(), QString::fromLatin1(language),
                                  test::ResourcesFolder()),
              std::nullopt);
    return table;
}

TEST(AlertEvents, EachEventIndexHasItsName) {
    const i18n::LanguageTable english = Shipped("English");
    struct Case {
        int event;
        const char* name;
    };
    for (const Case& c : {
             Case{0, "Zone alarm 1"},
             Case{23, "Zone alarm 24"},
             Case{24, "Zone pre-alarm 1"},
             Case{47, "Zone pre-alarm 24"},
             Case{48, "Zone fault 1"},
             Case{71, "Zone fault 24"},
             Case{72, "Mains failure"},
             Case{73, "Warning-device output fault"},
             Case{74, "Earth fault"},
             Case{75, "24 V supply fault 1"},
             Case{76, "24 V supply fault 2"},
             Case{77, "Battery fault"},
             Case{78, "NAC output 1 fault"},
             Case{79, "NAC output 2 fault"},
             Case{80, ""},
             Case{-1, ""},
         })
        EXPECT_EQ(AlertEventName(english, c.event), QString::fromUtf8(c.name)) << c.event;
}

TEST(AlertEvents, EveryNameIsShippedInEachLanguage) {
    for (const char* language : {"English", "Italiano"}) {
        const i18n::LanguageTable table = Shipped(language);
        for (int event = 0; event < kAlertEventCount; ++event) {
            const QString name = AlertEventName(table, event);
            EXPECT_FALSE(name.trimmed().isEmpty()) << language << " " << event;
            EXPECT_FALSE(name.startsWith(QLatin1Char(' '))) << language << " " << event;
        }
    }
}

TEST(AlertEvents, NewEventsComeInTheOrderOfTheirBits) {
    NewEventFlags flags{};
    flags[9] = 0x01;         // mains failure
    flags[3] = 0x80;         // zone 8 into pre-alarm
    flags[0] = 0x04 | 0x01;  // zones 1 and 3 into alarm
    flags[8] = 0x80;         // zone 24 into fault
    EXPECT_EQ(NewEventIndexes(flags), (std::vector<int>{0, 2, 31, 71, 72}));
    EXPECT_TRUE(NewEventIndexes(NewEventFlags{}).empty());
}

}  // namespace
}  // namespace talvo::monitor
