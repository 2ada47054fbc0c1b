#include <gtest/gtest.h>

#include "Engine/Core/Clock.h"

namespace quintrel {
namespace {

TEST(DateTime, FollowsTheCalendar) {
    const DateTime evening(2024, 1, 31, 23, 30);
    EXPECT_EQ(evening.AddMonths(1).Format(), "2024-02-29 23:30:00");
    EXPECT_EQ(evening.AddMonths(-2).Date(), DateTime(2023, 11, 30));
    EXPECT_EQ(evening.AddHours(1).Day(), 1);
    EXPECT_EQ(evening.DayOfWeek(), 3);
    EXPECT_EQ((evening - DateTime(2024, 1, 29, 20)).Hours(), 3);
    EXPECT_EQ(DateTime::Min().AddDays(-1), DateTime::Min());
    EXPECT_EQ(evening.AddDays(1e30).Year(), 9999);
}

TEST(Clock, FileTimesAreUniversalAndBounded) {
    const ManualClock clock({2025, 1, 1}, "Europe/Berlin");
    EXPECT_EQ(clock.ToFileTime({1970, 1, 1, 1}), 116'444'736'000'000'000);
    EXPECT_EQ(clock.ToUtc({2025, 7, 1, 12}), DateTime(2025, 7, 1, 10));
    EXPECT_EQ(clock.ToUtc({2025, 3, 30, 2, 30}), DateTime(2025, 3, 30, 1, 30));
    EXPECT_EQ(clock.ToFileTime(DateTime::Min()), 0);
    EXPECT_FALSE(clock.FromFileTime(-1));
    EXPECT_FALSE(clock.FromFileTime(INT64_MAX));
}

TEST(Clock, ThePresentConvertsToItselfThroughBothChangesOfTheClocks) {
    for (const DateTime start : {DateTime(2025, 3, 30), DateTime(2025, 10, 26)}) {
        ManualClock clock(start, "Europe/Berlin");
        for (int quarter = 0; quarter < 24; ++quarter) {
            clock.OnFrame(15 * 60);
            EXPECT_EQ(clock.ToUtc(clock.Now()), clock.UtcNow()) << clock.Now().Format();
        }
        EXPECT_EQ(clock.Now().Hour(), start.Month() == 3 ? 7 : 5);
    }
}

}  // namespace
}  // namespace quintrel
