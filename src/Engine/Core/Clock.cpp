#include "Engine/Core/Clock.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace quintrel {
namespace {

DateTime FileTimeEpoch() {
    return {1601, 1, 1};
}

/// The C library knows one zone at a time, the one named in the environment.
class ZoneOverride {
public:
    explicit ZoneOverride(const std::string& zone) {
        if (const char* previous = std::getenv(kVariable)) mPrevious = previous;
        setenv(kVariable, zone.c_str(), 1);
    }
    ~ZoneOverride() { mPrevious ? setenv(kVariable, mPrevious->c_str(), 1) : unsetenv(kVariable); }
    ZoneOverride(const ZoneOverride&) = delete;
    ZoneOverride& operator=(const ZoneOverride&) = delete;

private:
    static constexpr const char* kVariable = "TZ";
    std::optional<std::string> mPrevious;
};

}  // namespace

TimeSpan Clock::OffsetAt(DateTime utc) const {
    if (mTimeZone == "UTC") return {};
    std::optional<ZoneOverride> zone;
    if (!mTimeZone.empty()) zone.emplace(mTimeZone);
    tzset();
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks / kTicksPerSecond;
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return {fields.tm_gmtoff * kTicksPerSecond};
}

DateTime Clock::ToUtc(DateTime local) const {
    // The two differ only around a change of the clocks.
    const DateTime byOldOffset = local - OffsetAt(local.AddDays(-1));
    const DateTime byNewOffset = local - OffsetAt(local.AddDays(1));
    if (byOldOffset == byNewOffset || ToLocal(byNewOffset) != local) return byOldOffset;
    if (ToLocal(byOldOffset) != local) return byNewOffset;
    const DateTime now = UtcNow();
    return now - byOldOffset < byNewOffset - now ? byOldOffset : byNewOffset;
}

std::int64_t Clock::ToFileTime(DateTime local) const {
    return std::max<std::int64_t>((ToUtc(local) - FileTimeEpoch()).Ticks, 0);
}

std::optional<DateTime> Clock::FromFileTime(std::int64_t fileTime) const {
    if (fileTime < 0 || fileTime > (DateTime::Max() - FileTimeEpoch()).Ticks) return std::nullopt;
    return ToLocal(FileTimeEpoch() + TimeSpan{fileTime});
}

std::int64_t Clock::FileTimeNow() const {
    return (UtcNow() - FileTimeEpoch()).Ticks;
}

TimeSpan Clock::SinceFileTime(std::int64_t fileTime) const {
    return {std::max<std::int64_t>(FileTimeNow() - fileTime, 0)};
}

DateTime SystemClock::UtcNow() const {
    // The standard clock counts nanoseconds in 64 bits, which run out in April 2262 and wrap to 1677.
    // The system's own reading holds whole seconds apart, and reaches as far as a saved moment can.
    timespec reading{};
    clock_gettime(CLOCK_REALTIME, &reading);
    return DateTime::FromUnixTime(reading.tv_sec, reading.tv_nsec);
}

ManualClock::ManualClock(DateTime local, std::string timeZone) : Clock(std::move(timeZone)) {
    Set(local);
}

}  // namespace quintrel
