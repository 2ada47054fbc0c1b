// A reading of the wall clock, with no time zone attached, and the span between two readings.
// Both count ticks of 100 nanoseconds. The Clock converts readings to and from universal time.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace quintrel {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

struct TimeSpan {
    std::int64_t Ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    /// The whole span in one unit, with its fraction.
    double TotalSeconds() const { return static_cast<double>(Ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / kTicksPerMinute; }
    double TotalHours() const { return static_cast<double>(Ticks) / kTicksPerHour; }
    double TotalDays() const { return static_cast<double>(Ticks) / kTicksPerDay; }

    /// The places of "2d 3h 4m 5s"; none is positive for a negative span.
    int Days() const { return static_cast<int>(Ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(Ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(Ticks / kTicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// From 0001-01-01 to the end of 9999; arithmetic stops at those ends.
class DateTime {
public:
    /// The minimum, which stands for "never".
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    static DateTime FromTicks(std::int64_t ticks);
    /// From a count of seconds since 1970 and the nanoseconds into the last one, as the system clock
    /// reads; a count beyond either end stops there.
    static DateTime FromUnixTime(std::int64_t seconds, std::int64_t nanoseconds);
    static int DaysInMonth(int year, int month);

    /// Since the minimum.
    std::int64_t Ticks() const { return mTicks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// Sunday is 0, Saturday 6.
    int DayOfWeek() const { return static_cast<int>((mTicks / kTicksPerDay + 1) % 7); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {mTicks % kTicksPerDay}; }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last day.
    DateTime AddMonths(int months) const;

    /// By a `strftime` pattern, such as "%Y%m%d".
    std::string Format(const char* pattern = "%Y-%m-%d %H:%M:%S") const;

    DateTime operator+(TimeSpan span) const { return FromTicks(mTicks + span.Ticks); }
    DateTime operator-(TimeSpan span) const { return FromTicks(mTicks - span.Ticks); }
    TimeSpan operator-(DateTime earlier) const { return {mTicks - earlier.mTicks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t mTicks = 0;
};

}  // namespace quintrel
