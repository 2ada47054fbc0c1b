// The wall clock and its time zone. The application is handed one, so a test can run days in no time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Core/DateTime.h"

namespace quintrel {

class Clock {
public:
    /// `timeZone` is a name such as "Europe/Berlin"; empty means the zone of the device.
    explicit Clock(std::string timeZone) : mTimeZone(std::move(timeZone)) {}
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    /// The application calls this with the length of every frame.
    virtual void OnFrame(double /*seconds*/) {}

    DateTime Now() const { return ToLocal(UtcNow()); }
    DateTime Today() const { return Now().Date(); }

    DateTime ToLocal(DateTime utc) const { return utc + OffsetAt(utc); }
    /// In the hour that comes twice when summer time ends, this is the moment nearer to now, so that
    /// the present converts to itself. A reading in the hour that is skipped is taken as winter time.
    DateTime ToUtc(DateTime local) const;

    /// A file time counts ticks since 1601-01-01 00:00 UTC. Earlier readings give 0.
    std::int64_t ToFileTime(DateTime local) const;
    /// Nothing for a number that is no possible file time.
    std::optional<DateTime> FromFileTime(std::int64_t fileTime) const;
    std::int64_t FileTimeNow() const;
    /// In universal time, so that neither a change of zone nor the hour that comes twice counts; never
    /// negative, for a moment later than now has not been waited for at all.
    TimeSpan SinceFileTime(std::int64_t fileTime) const;

private:
    TimeSpan OffsetAt(DateTime utc) const;

    std::string mTimeZone;
};

class SystemClock final : public Clock {
public:
    SystemClock() : Clock({}) {}
    DateTime UtcNow() const override;
};

/// Moves with the frames, and when it is told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime local = {2025, 3, 12, 12}, std::string timeZone = "UTC");

    DateTime UtcNow() const override { return mUtc; }
    void OnFrame(double seconds) override { Advance(TimeSpan::FromSeconds(seconds)); }

    void Set(DateTime local) { mUtc = ToUtc(local); }
    void Advance(TimeSpan span) { mUtc = mUtc + span; }

private:
    DateTime mUtc;
};

}  // namespace quintrel
