/*
 * Converts between ticks counted from 0001-01-01 and calendar fields, leaving the calendar rules
 * to std::chrono. Constructed, shifted and Unix-based readings pass through FromTicks, which
 * clamps them to the supported range, so the getters divide a count that is never negative. Only
 * the ticks are stored; year, month and day are worked out on each call.
 */
#include "Engine/Core/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

namespace quintrel {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;
constexpr std::int64_t kMaxTicks =
    (chrono::sys_days{chrono::year{kLastYear + 1} / 1 / 1} - kFirstDay).count() * kTicksPerDay - 1;

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return kFirstDay + chrono::days{ticks / kTicksPerDay};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // No two date-times are further apart, and the sum of two such spans still fits.
    constexpr auto kLimit = static_cast<double>(kMaxTicks);
    return {std::llround(std::clamp(seconds * kTicksPerSecond, -kLimit, kLimit))};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days firstOfMonth = chrono::year{year} / month / 1;
    // The day is a plain offset, so one past the month's end runs on into the next: 30 February
    // 2023 becomes 2 March. The month has no such carry and must be 1 to 12.
    const std::int64_t days = (firstOfMonth - kFirstDay).count() + day - 1;
    *this = FromTicks(days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                      second * kTicksPerSecond);
}

DateTime DateTime::Max() {
    return FromTicks(kMaxTicks);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime time;
    time.mTicks = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
    return time;
}

DateTime DateTime::FromUnixTime(std::int64_t seconds, std::int64_t nanoseconds) {
    constexpr std::int64_t kNanosecondsPerTick = 100;
    const std::int64_t epoch = UnixEpoch().mTicks;
    // Beyond these no multiplication is made, so that a count near the ends of its type cannot wrap.
    if (seconds > (kMaxTicks - epoch) / kTicksPerSecond) return Max();
    if (seconds < -epoch / kTicksPerSecond) return Min();
    return FromTicks(epoch + seconds * kTicksPerSecond + nanoseconds / kNanosecondsPerTick);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned{(chrono::year{year} / month / chrono::last).day()});
}

int DateTime::Year() const {
    return int{CalendarDay(mTicks).year()};
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{CalendarDay(mTicks).month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{CalendarDay(mTicks).day()});
}

DateTime DateTime::AddMonths(int months) const {
    // Counting months from January of year 0 lets one division carry across years: 31 January 2024
    // plus 1 gives 24289, which is year 2024, month 2, and the day drops to 29.
    const std::int64_t index = std::int64_t{Year()} * 12 + Month() - 1 + months;
    const auto year = static_cast<int>(index / 12);
    const auto month = static_cast<int>(index % 12) + 1;
    if (year < 1) return Min();
    if (year > kLastYear) return Max();
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::Format(const char* pattern) const {
    // Each side is cut to whole seconds before subtracting. Dividing the difference would round
    // towards zero, and half a second before 1970 would print as 00:00:00 instead of 23:59:59.
    const std::time_t seconds = mTicks / kTicksPerSecond - UnixEpoch().mTicks / kTicksPerSecond;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    std::array<char, 128> text{};
    // strftime returns 0 when the text and its terminator exceed the array, which gives an empty
    // string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

}  // namespace quintrel
