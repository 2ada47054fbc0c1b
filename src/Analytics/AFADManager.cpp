/*
 * Turns level, ad click, ad value and interstitial counts into analytics events, by two routes.
 * Levels and clicks found in their tables are sent once for each time window still open. The
 * seven-day milestones pair a level with a mark and can be completed from either side: a new mark
 * is sent for the levels already passed, and a completed level for the marks already reached.
 * Saved key lists keep a pair from being sent twice.
 */
#include "Analytics/AFADManager.h"

#include "Data/UserData.h"
#include "Engine/Core/Clock.h"
#include "Engine/Services/Json.h"
#include "Platform/Platform.h"

namespace quintrel::AFADManager {
namespace {

constexpr int kMilestoneDays = 7;

/// One family of seven-day milestones.
struct Milestones {
    const Saved<std::string>& Sent;
    std::string_view Word;
};

constexpr Milestones kAdValue{LevelEcpi, "ltv"};
constexpr Milestones kInterstitials{LevelInterstitial, "inter"};

bool Holds(std::span<const int> table, int value) {
    return std::ranges::find(table, value) != table.end();
}

TimeSpan Elapsed() {
    return App().GetClock().Now() - FirstOpen();
}

bool IsFirstWeek() {
    return Elapsed() <= TimeSpan::FromDays(kMilestoneDays);
}

// The value is scaled to the table's unit: 0.5 reaches the mark 50.
bool Reaches(float adValue, int hundredths) {
    return adValue * 100 >= static_cast<float>(hundredths);
}

// Saved text that does not parse, or is not an array of strings, counts as an empty list, so its
// milestones can be sent again.
Json ReadKeys(const Saved<std::string>& saved) {
    const Result<Json> keys = ParseJson(saved());
    const bool isSound = keys && keys->is_array() && std::ranges::all_of(*keys, &Json::is_string);
    return isSound ? *keys : Json::array();
}

void SendOnce(const Milestones& family, int level, int mark) {
    Json keys = ReadKeys(family.Sent);
    // The key leaves out the family's word because each family has its own saved list. Level 10 at
    // mark 50 is stored as "10_50".
    const Json key = fmt::format("{}_{}", level, mark);
    if (std::ranges::find(keys, key) != keys.end()) return;
    keys.push_back(key);
    family.Sent.Set(ToJsonText(keys));
    Platform::AFADLogEvent(fmt::format("dd_7d_level_{}_{}_{}", level, family.Word, mark));
}

void SendForPassedLevels(const Milestones& family, int mark) {
    for (const int level : LogNewLevelArray) {
        if (level < UserData::Stage()) SendOnce(family, level, mark);
    }
}

/// Once for every window that is still open.
void SendByWindow(const std::string& subject, int number) {
    // At 30 hours the first window is 1, so the 72 and 168 hour events go out and the 24 hour one
    // does not.
    const int first = FindTimeIndex(Elapsed().TotalHours());
    if (first < 0) return;
    for (int window = first; window < Count(LogTimeArray); ++window) {
        const std::string name = fmt::format("{}_{}_in{}h", subject, number, LogTimeArray[window]);
        Platform::AFADLogEvent(window == 0 ? name : name + "_new");
        Platform::FirebaseLogEvent(name, subject, subject);
    }
}

}  // namespace

int FindTimeIndex(double hours) {
    const auto window = std::ranges::find_if(LogTimeArray, [hours](int end) { return end >= hours; });
    return window == LogTimeArray.end() ? -1 : static_cast<int>(window - LogTimeArray.begin());
}

void CompleteLevel(int level) {
    CheckLogNew(level);
    if (Holds(LogLevelArray, level)) SendByWindow("complete_level", level);
}

void ClickedAD() {
    ClickCount.Add(1);
    if (Holds(LogClickArray, ClickCount())) SendByWindow("ad_click", ClickCount());
}

void WatchInterstitial() {
    if (!IsFirstWeek()) return;
    InterstitialCount.Add(1);
    const int count = InterstitialCount();
    // An exact match is enough, as the count rises by one at a time.
    if (Holds(LogNewInterstitialArray, count)) SendForPassedLevels(kInterstitials, count);
}

void AddEcpi(float ecpi) {
    if (!std::isfinite(ecpi) || ecpi < 0 || !IsFirstWeek()) return;
    const float before = UserAdEcpi();
    UserAdEcpi.Set(before + ecpi);
    for (const int mark : LogNewEcpiArray) {
        // Only marks crossed by this addition count, and one addition can cross several: from 0.65
        // to 1.05 passes both 70 and 100.
        if (!Reaches(before, mark) && Reaches(UserAdEcpi(), mark)) SendForPassedLevels(kAdValue, mark);
    }
}

void CheckLogNew(int level) {
    if (!IsFirstWeek() || !Holds(LogNewLevelArray, level)) return;
    for (const int mark : LogNewEcpiArray) {
        if (Reaches(UserAdEcpi(), mark)) SendOnce(kAdValue, level, mark);
    }
    for (const int mark : LogNewInterstitialArray) {
        if (InterstitialCount() >= mark) SendOnce(kInterstitials, level, mark);
    }
}

void WatchAD(int value) {
    WatchCount.Add(value);
    Platform::AFADLogEvent("ad_watch");
    Platform::FirebaseLogEvent("ad_watch", "ad_watch", "ad_watch");
}

}  // namespace quintrel::AFADManager
