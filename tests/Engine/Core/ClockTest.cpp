/*
 * Checks calendar arithmetic and the conversions between local time, universal time, Unix time and
 * file time, above all at their limits and where the clocks change. A manual clock set to Berlin
 * makes the results independent of the machine, except for one reading of the system clock.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Clock.h"

namespace quintrel {
namespace {

TEST(DateTime, FollowsTheCalendar) {
    const DateTime evening(2024, 1, 31, 23, 30);
    // A day that the target month lacks becomes its last day: 31 January plus a month is 29
    // February in a leap year.
    EXPECT_EQ(evening.AddMonths(1).Format(), "2024-02-29 23:30:00");
    EXPECT_EQ(evening.AddMonths(-2).Date(), DateTime(2023, 11, 30));
    EXPECT_EQ(evening.AddHours(1).Day(), 1);
    EXPECT_EQ(evening.DayOfWeek(), 3);
    // The span is 2 days and 3.5 hours. Hours gives the hour part, 3, and not the total of 51.
    EXPECT_EQ((evening - DateTime(2024, 1, 29, 20)).Hours(), 3);
    // Sums beyond either end stop there instead of wrapping.
    EXPECT_EQ(DateTime::Min().AddDays(-1), DateTime::Min());
    EXPECT_EQ(evening.AddDays(1e30).Year(), 9999);
}

TEST(Clock, FileTimesAreUniversalAndBounded) {
    const ManualClock clock({2025, 1, 1}, "Europe/Berlin");
    // One o'clock in the Berlin winter is midnight in universal time, so this is the file time of
    // the Unix epoch, counted in steps of 100 nanoseconds from 1601.
    EXPECT_EQ(clock.ToFileTime({1970, 1, 1, 1}), 116'444'736'000'000'000);
    EXPECT_EQ(clock.ToUtc({2025, 7, 1, 12}), DateTime(2025, 7, 1, 10));
    // This local time does not exist, as the clocks jump from 2:00 to 3:00. It is read with the
    // winter offset of one hour.
    EXPECT_EQ(clock.ToUtc({2025, 3, 30, 2, 30}), DateTime(2025, 3, 30, 1, 30));
    EXPECT_EQ(clock.ToFileTime(DateTime::Min()), 0);
    EXPECT_FALSE(clock.FromFileTime(-1));
    EXPECT_FALSE(clock.FromFileTime(INT64_MAX));
}

TEST(Clock, TheSystemsReadingHoldsEveryMomentThatCanBeSavedAndStopsAtTheEnds) {
    // 2^63 nanoseconds after 1970 end at 23:47:16.854775807 on this day, where a count of them wraps.
    constexpr std::int64_t kLastNanosecondSecond = 9'223'372'036;
    const ManualClock clock({2025, 1, 1}, "Europe/Berlin");
    // With 999,999,999 nanoseconds added, even the first of these seconds lies past the wrap, so a
    // conversion through a 64-bit count of nanoseconds would fail on both.
    for (const std::int64_t second : {kLastNanosecondSecond, kLastNanosecondSecond + 1}) {
        const DateTime read = DateTime::FromUnixTime(second, 999'999'999);
        EXPECT_EQ(read.Format(),
                  second == kLastNanosecondSecond ? "2262-04-11 23:47:16" : "2262-04-11 23:47:17");
        EXPECT_EQ(clock.FromFileTime(clock.ToFileTime(clock.ToLocal(read)))->Year(), 2262);
    }
    EXPECT_EQ(DateTime::FromUnixTime(0, 500), DateTime::UnixEpoch() + TimeSpan{5});
    EXPECT_EQ(DateTime::FromUnixTime(-86'400, 0), DateTime(1969, 12, 31));
    EXPECT_EQ(DateTime::FromUnixTime(INT64_MAX, 999'999'999), DateTime::Max());
    EXPECT_EQ(DateTime::FromUnixTime(INT64_MIN, 0), DateTime::Min());
    EXPECT_GE(SystemClock().UtcNow().Year(), 2025);
}

TEST(Clock, ThePresentConvertsToItselfThroughBothChangesOfTheClocks) {
    for (const DateTime start : {DateTime(2025, 3, 30), DateTime(2025, 10, 26)}) {
        ManualClock clock(start, "Europe/Berlin");
        // Twenty-four quarters are six hours. In March an hour is skipped and the clock shows 7,
        // in October one is repeated and it shows 5. Within the repeated hour the local time alone
        // is ambiguous, yet the present must still convert to its own moment.
        for (int quarter = 0; quarter < 24; ++quarter) {
            clock.OnFrame(15 * 60);
            EXPECT_EQ(clock.ToUtc(clock.Now()), clock.UtcNow()) << clock.Now().Format();
        }
        EXPECT_EQ(clock.Now().Hour(), start.Month() == 3 ? 7 : 5);
    }
}

}  // namespace
}  // namespace quintrel
