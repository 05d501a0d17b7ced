#include "console/log/EventLogStore.h"

#include "common/db/DatabaseError.h"
#include "tests/support/DataFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

namespace talvo::console {
namespace {

class EventLogStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ScriptedDialogs dialogs;
        ASSERT_EQ(test::MakeCurrentDataFolder(folder.path(), dialogs), QString());
    }

    static LoggedEvent At(int code, QDate day, QTime time, int argument = 0) {
        return {static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(argument),
                QDateTime(day, time)};
    }

    test::TestFolder folder;
    EventLogStore store{folder.path()};
    const QDate day{2005, 2, 1};
};

TEST_F(EventLogStoreTest, SavingTwiceAppendsNothingTheSecondTime) {
    const std::vector<LoggedEvent> events = {At(1, day, QTime(10, 0), 3),
                                             At(32, day, QTime(14, 5), 12)};
    EXPECT_EQ(store.appendNewer(7, events), 2);
    EXPECT_EQ(store.appendNewer(7, events), 0);
    EXPECT_EQ(store.load(7), events);
    EXPECT_EQ(store.lastStored(7), QDateTime(day, QTime(14, 5)));
    EXPECT_EQ(store.lastStored(8), std::nullopt);
}

TEST_F(EventLogStoreTest, AppendsOnlyWhatIsNewerThanTheCustomersLatest) {
    ASSERT_EQ(store.appendNewer(7, std::vector{At(1, day, QTime(10, 0))}), 1);
    // Another customer's later events do not hide this customer's.
    ASSERT_EQ(store.appendNewer(9, std::vector{At(1, day.addDays(5), QTime(10, 0))}), 1);
    const std::vector<LoggedEvent> read = {At(1, day, QTime(10, 0)), At(2, day, QTime(11, 0)),
                                           At(3, day.addDays(1), QTime(0, 0))};
    EXPECT_EQ(store.appendNewer(7, read), 2);
    EXPECT_EQ(store.load(7), read);
    EXPECT_EQ(store.load(9).size(), 1U);
}

TEST_F(EventLogStoreTest, LoadOrdersByTimeAcrossYears) {
    // 2099 and 1999 would swap if a two-digit year were read back.
    const std::vector<LoggedEvent> events = {At(1, QDate(1999, 12, 31), QTime(23, 0)),
                                             At(2, QDate(2099, 1, 1), QTime(1, 0))};
    ASSERT_EQ(store.appendNewer(7, events), 2);
    EXPECT_EQ(store.load(7), events);
}

TEST_F(EventLogStoreTest, DeletingADayRemovesItFromMidnightToTheLastMinute) {
    const std::vector<LoggedEvent> events = {At(1, day.addDays(-1), QTime(23, 59)),
                                             At(2, day, QTime(0, 0)), At(3, day, QTime(23, 59)),
                                             At(4, day.addDays(1), QTime(0, 0))};
    ASSERT_EQ(store.appendNewer(7, events), 4);
    ASSERT_EQ(store.appendNewer(8, std::vector{At(5, day, QTime(12, 0))}), 1);

    EXPECT_EQ(store.removeDays(7, day, day), 2);
    EXPECT_EQ(store.load(7), (std::vector{events[0], events[3]}));
    EXPECT_EQ(store.load(8).size(), 1U);
}

TEST(EventLogStoreMissing, AMissingTableIsAnError) {
    test::TestFolder empty;
    EventLogStore store(empty.path());
    EXPECT_THROW((void)store.load(1), db::DatabaseError);
    EXPECT_THROW(store.appendNewer(1, std::vector<LoggedEvent>{}), db::DatabaseError);
}

}  // namespace
}  // namespace talvo::console
