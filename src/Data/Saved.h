// A saved value, declared in one line and used like a property:
//
//     inline constexpr Saved<int> Coin{"Coin", 0, ClampMin{0}};
//     if (Coin() >= price) Coin.Add(-price);
//
// It holds no state. The application's store is the cache, and drops a write that changes nothing.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/DateTime.h"

namespace quintrel {

template <class T>
struct Saved;

/// A smaller value is written, and read back, as this one.
struct ClampMin {
    int Value = std::numeric_limits<int>::min();
};

/// A larger value is written, and read back, as this one.
struct ClampMax {
    int Value = std::numeric_limits<int>::max();
};

/// A stored value outside its range, which only an edited or damaged save can hold, reads as the
/// nearer end of it, so that no saved number strands the player.
template <>
struct Saved<int> {
    std::string_view Key;
    int Default = 0;
    ClampMin Min{};
    ClampMax Max{};

    int operator()() const;
    void Set(int value) const;
    /// Stops at the ends of the range.
    void Add(int amount) const;
};

template <>
struct Saved<float> {
    std::string_view Key;
    float Default = 0;

    float operator()() const;
    void Set(float value) const;
};

/// Which stored numbers read as true.
enum class TrueWhen { One, NotZero };

/// Stored as 1 or 0.
template <>
struct Saved<bool> {
    std::string_view Key;
    bool Default = false;
    TrueWhen Rule = TrueWhen::One;

    bool operator()() const;
    void Set(bool value) const;
};

template <>
struct Saved<std::string> {
    std::string_view Key;
    std::string_view Default{};

    std::string operator()() const;
    void Set(std::string_view value) const;
};

/// Stored as decimal text, and read as every saved number is.
template <>
struct Saved<std::int64_t> {
    std::string_view Key;
    std::int64_t Default = 0;

    std::int64_t operator()() const;
    void Set(std::int64_t value) const;
};

/// What the file time 0, the start of 1601, stands for.
enum class ZeroTime {
    Unset,     ///< It reads as the minimum date-time, like a value that is unset.
    Itself,    ///< It reads as that moment, and only an unset value as the minimum.
    Fallback,  ///< It reads as that moment, and so does an unset value.
};

/// A moment that has passed, in local time, stored as the decimal text of a file time. Any other text
/// reads as unset.
///
/// The clock is an input, and may have been set back since the moment was saved. A stored moment later
/// than now is read as now, and saved so: nothing that waits from it then waits longer than its own
/// length, however far ahead the clock was. Every saved moment is read so as the game starts
/// (MeetTheClock), so that one in the future counts from the moment that the game first sees the right
/// time, and not from whenever a screen first asks for it: a league then ends within its run time of the
/// start. For that, each saved moment joins a list of them as it is made, and leaves it as it goes.
template <>
struct Saved<DateTime> {
    std::string_view Key;
    ZeroTime Zero = ZeroTime::Unset;

    explicit Saved(std::string_view key, ZeroTime zero = ZeroTime::Unset);
    ~Saved();
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

    /// Every saved moment that the program declares.
    static const std::vector<const Saved*>& All();
    /// Reads each of them, which brings those in the future to now.
    static void MeetTheClock();

    DateTime operator()() const;
    void Set(DateTime value) const;
    /// By the universal clock, so that a change of zone or the hour that comes twice makes no wait
    /// longer or shorter. From the minimum when unset.
    TimeSpan Since() const;
    /// What the stored text stands for, after the rule above; nothing when it reads as the minimum.
    std::optional<std::int64_t> FileTime() const;
};

/// A value with rules of its own that is used like the others.
template <class T>
struct Accessor {
    T (*Get)();
    void (*Set)(T);

    T operator()() const { return Get(); }
    void Add(T amount) const { Set(Get() + amount); }
};

}  // namespace quintrel
