#include "common/monitor/poll/LogCursor.h"

#include <gtest/gtest.h>

namespace talvo::monitor {
namespace {

EventRecord Record(int ringIndex, int days = 9000, int minutes = 600, std::uint8_t code = 1) {
    EventRecord record;
    record.bytes = {0,
                    0,
                    static_cast<std::uint8_t>(minutes >> 8),
                    static_cast<std::uint8_t>(minutes),
                    static_cast<std::uint8_t>(days >> 8),
                    static_cast<std::uint8_t>(days),
                    code,
                    0,
                    static_cast<std::uint8_t>(ringIndex)};
    return record;
}

TEST(EventTime, CountsDaysFrom2000AndMinutesFromMidnight) {
    EXPECT_EQ(EventTime(Record(0, 0, 0)), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    EXPECT_EQ(EventTime(Record(0, 366, 61)), QDateTime(QDate(2001, 1, 1), QTime(1, 1)));
    EXPECT_EQ(EventTime(Record(0, 1, 1439)), QDateTime(QDate(2000, 1, 2), QTime(23, 59)));
    EXPECT_EQ(EventTime(Record(0, 1, 1440)), QDateTime(QDate(2000, 1, 2), QTime(0, 0)));
}

TEST(ForegroundCursor, FirstAnswerOnlyFindsTheOldestAndTheWholeRingFollows) {
    LogCursor cursor;
    cursor.fgState = ForegroundRead::Reading;
    EXPECT_EQ(HandleForegroundRecord(cursor, Record(49)).step, RecordStep::NextRequest);
    EXPECT_FALSE(cursor.recordReady) << "the first answer is not shown";
    EXPECT_EQ(cursor.fgNext, 0);
    EXPECT_EQ(cursor.fgEnd, 0);

    int shown = 0;
    for (int index = 0; index < kRingSize; ++index) {
        const ForegroundOutcome outcome = HandleForegroundRecord(cursor, Record(index));
        EXPECT_TRUE(outcome.show);
        shown += outcome.show ? 1 : 0;
        EXPECT_EQ(outcome.step,
                  index == kRingSize - 1 ? RecordStep::Finished : RecordStep::NextRequest);
    }
    EXPECT_EQ(shown, kRingSize);
    EXPECT_EQ(cursor.fgState, ForegroundRead::Idle);
}

TEST(ForegroundCursor, UnservedOrUnexpectedRecordsAreRetried) {
    LogCursor cursor;
    EXPECT_EQ(HandleForegroundRecord(cursor, Record(0xAA)).step, RecordStep::Retry);
    EXPECT_EQ(cursor.fgNext, kUnknownIndex) << "0xAA is no ring index";
    ASSERT_EQ(HandleForegroundRecord(cursor, Record(9)).step, RecordStep::NextRequest);
    EXPECT_EQ(HandleForegroundRecord(cursor, Record(12)).step, RecordStep::Retry);
    EXPECT_EQ(HandleForegroundRecord(cursor, Record(0xAA)).step, RecordStep::Retry);
    EXPECT_EQ(cursor.fgNext, 10);
    EXPECT_FALSE(cursor.recordReady);
}

TEST(BackgroundCursor, FirstPassHandsOverWhatIsNotOlderThanTheArchive) {
    LogCursor cursor;
    cursor.newestArchived = EventTime(Record(0, 9000, 600));
    ASSERT_EQ(HandleBackgroundRecord(cursor, Record(4)).step, RecordStep::NextRequest);
    EXPECT_EQ(cursor.bgNext, 5);
    EXPECT_EQ(cursor.bgEnd, 5);

    // Older records are known already; one of the archive's newest minute
    // may be new (the archive tells), and later ones are new.
    EXPECT_FALSE(HandleBackgroundRecord(cursor, Record(5, 8999, 600)).archive);
    EXPECT_FALSE(HandleBackgroundRecord(cursor, Record(6, 9000, 599)).archive);
    EXPECT_EQ(cursor.lastArchived, kUnknownIndex);
    EXPECT_TRUE(HandleBackgroundRecord(cursor, Record(7, 9000, 600)).archive);
    EXPECT_EQ(cursor.lastArchived, 7);
    EXPECT_TRUE(HandleBackgroundRecord(cursor, Record(8, 9000, 601)).archive);
    EXPECT_EQ(cursor.lastArchived, 8);
    EXPECT_FALSE(
        HandleBackgroundRecord(cursor, Record(9, 9000, 700, EventRecord::kEmptyCode)).archive)
        << "an empty ring slot is no event";
}

TEST(BackgroundCursor, APassOverAnOldArchiveStillSetsTheLastIndex) {
    LogCursor cursor;
    cursor.newestArchived = EventTime(Record(0, 9999, 0));
    ASSERT_EQ(HandleBackgroundRecord(cursor, Record(48)).step, RecordStep::NextRequest);
    for (int index = 49; index != 48; index = (index + 1) % kRingSize) {
        const BackgroundOutcome outcome = HandleBackgroundRecord(cursor, Record(index));
        EXPECT_FALSE(outcome.archive);
        EXPECT_EQ(outcome.step, RecordStep::NextRequest);
    }
    const BackgroundOutcome last = HandleBackgroundRecord(cursor, Record(48));
    EXPECT_EQ(last.step, RecordStep::Finished);
    EXPECT_EQ(cursor.lastArchived, 48);
}

TEST(BackgroundCursor, NothingNewEndsAfterTheFirstAnswer) {
    LogCursor cursor;
    cursor.lastArchived = 17;
    const BackgroundOutcome outcome = HandleBackgroundRecord(cursor, Record(17));
    EXPECT_EQ(outcome.step, RecordStep::Finished);
    EXPECT_FALSE(outcome.archive);
    EXPECT_EQ(cursor.lastArchived, 17);
}

TEST(BackgroundCursor, NewRecordsAcrossTheEndOfTheRingWrap) {
    LogCursor cursor;
    cursor.lastArchived = 47;
    ASSERT_EQ(HandleBackgroundRecord(cursor, Record(1)).step, RecordStep::NextRequest);
    EXPECT_EQ(cursor.bgNext, 48);
    EXPECT_EQ(cursor.bgEnd, 2);
    std::vector<int> archived;
    RecordStep step = RecordStep::NextRequest;
    for (int index : {48, 49, 0, 1}) {
        const BackgroundOutcome outcome = HandleBackgroundRecord(cursor, Record(index));
        if (outcome.archive) archived.push_back(index);
        step = outcome.step;
    }
    EXPECT_EQ(archived, (std::vector<int>{48, 49, 0, 1}));
    EXPECT_EQ(step, RecordStep::Finished);
    EXPECT_EQ(cursor.lastArchived, 1);
}

TEST(BackgroundCursor, UnservedRecordsAreRetriedWithoutMovingTheCursor) {
    LogCursor cursor;
    cursor.lastArchived = 3;
    EXPECT_EQ(HandleBackgroundRecord(cursor, Record(0xAA)).step, RecordStep::Retry);
    EXPECT_EQ(cursor.bgNext, kUnknownIndex);
    ASSERT_EQ(HandleBackgroundRecord(cursor, Record(5)).step, RecordStep::NextRequest);
    EXPECT_EQ(HandleBackgroundRecord(cursor, Record(0xAA)).step, RecordStep::Retry);
    EXPECT_EQ(HandleBackgroundRecord(cursor, Record(5)).step, RecordStep::Retry)
        << "index 4 was asked for";
    EXPECT_EQ(cursor.lastArchived, 3);
    EXPECT_EQ(cursor.bgNext, 4);
}

}  // namespace
}  // namespace talvo::monitor
