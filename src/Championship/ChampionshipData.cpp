/*
 * Holds the player's league progress in saved values and brings what it reads into range: an old
 * league number, a stray portrait index or an unfit name. The league's end is worked out from the
 * running league and its start time, so both must be set first. Gold won in a level enters through
 * RecordWin, which also moves the robots' clock.
 */
#include "Championship/ChampionshipData.h"

#include "Championship/LeagueTables.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Utf8.h"

namespace quintrel::ChampionshipData {
namespace {

constexpr Saved<int> kLeague{"League"};
constexpr Saved<int> kProfile{"PlayerProfile"};
constexpr Saved<std::string> kName{"PlayerName"};

struct ShownGold {
    int Value = GoldBall();
};

int ClampPortrait(int index) {
    return std::clamp(index, 0, kPortraitCount - 1);
}

void SetName(std::string name) {
    name = utf8::Trim(name);
    if (!name.empty()) kName.Set(utf8::Prefix(name, kMaxNameLength));
}

std::string GetName() {
    std::string name = utf8::Trim(kName());
    if (!name.empty() && utf8::Length(name) <= kMaxNameLength) return name;
    SetName(name.empty() ? RandomPlayerName() : name);
    return kName();
}

}  // namespace

constinit const Accessor<int> League{[] { return kLeague() > kLastWeeklyLeague ? kDayLeague : kLeague(); },
                                     [](int) { kLeague.Set(kGoldLeague); }};

constinit const Accessor<int> GoldBallShow{[] { return App().State<ShownGold>().Value; },
                                           [](int) { App().State<ShownGold>().Value = GoldBall(); }};

constinit const Accessor<std::string> PlayerName{GetName, SetName};

constinit const Accessor<int> PlayerProfile{[] { return ClampPortrait(kProfile()); },
                                            [](int index) { kProfile.Set(ClampPortrait(index)); }};

int DataLeague() {
    return std::min(kLeague(), kGoldLeague);
}

bool IsWeekly() {
    return League() >= kFirstWeeklyLeague;
}

// Shifting back by the opening hour first puts the early hours of Monday in the old week: Monday
// 07:00 becomes Sunday 23:00, sinceMonday is 6, and the result is 08:00 on the Monday before.
DateTime WeekStart(DateTime moment) {
    constexpr int kOpeningHour = 8;
    const DateTime day = moment.AddHours(-kOpeningHour).Date();
    const int sinceMonday = (day.DayOfWeek() + kDaysInWeek - 1) % kDaysInWeek;
    return day.AddDays(-sinceMonday).AddHours(kOpeningHour);
}

DateTime LeagueEndTime() {
    const DateTime start = LeagueStartTime();
    if (IsWeekly()) return WeekStart(start).AddDays(kDaysInWeek);
    if (League() == kDayLeague) return start.AddDays(1);
    return League() == kHourLeague ? start.AddHours(1) : start;
}

void RecordWin(int gold) {
    // The robots get a head start: the first five wins count double for them.
    constexpr int kLastDoubleCount = 8;
    // Must come before the gold is added: at 30 gold, a win of 5 leaves 30 shown and 35 stored.
    GoldBallShow.Set(GoldBall());
    GoldBall.Add(gold);
    // The count runs 0, 2, 4, 6, 8, 10, so the fifth win is the last to add 2.
    LeagueLevelCount.Add(LeagueLevelCount() <= kLastDoubleCount ? 2 : 1);
}

std::string RandomPlayerName() {
    // The upper bound is excluded, so the name has exactly kMaxNameLength characters and SetName
    // leaves it whole.
    return fmt::format("Player{}", App().GetRandom().Range(10'000, 100'000));
}

}  // namespace quintrel::ChampionshipData
