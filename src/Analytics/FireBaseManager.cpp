/*
 * Builds the two names and the value of an event and hands them to the platform through Send. Much
 * of the code decides whether an event goes out at all: a normal or special start compares the
 * level with the highest one saved, daily levels keep a flag for each id, and the league event
 * compares dates. These marks are kept in saved values. Normal levels go through
 * LogNormalLevelEvent, which puts a level step at the end of both names.
 */
#include "Analytics/FireBaseManager.h"

#include "Analytics/AFADManager.h"
#include "Engine/Core/Clock.h"
#include "Platform/Platform.h"
#include "Tools/GameTool.h"

namespace quintrel::FireBaseManager {
namespace {

// Inclusive. The number is also spelled out in the names StartLevel100_New and
// CompleteLevel100_New, which do not follow a change made here.
constexpr int kLastNewUserLevel = 100;
/// A special level follows every fifth normal one.
constexpr int kLevelsPerSpecial = 5;
// Flags are stored at id - 1, so id 0 has no entry and is tracked by a saved bool of its own.
constexpr int kTutorialDaily = 0;
constexpr int kDailyEntries = 742;
constexpr int kLastReportedReturn = 100;

// Differs from both answers, 0 and 1, so that "not asked yet" can be told from "no".
constexpr int kUndecided = -1;
constexpr Saved<int> kNewUser{"FirebaseNewUser", kUndecided};
constexpr Saved<std::string> kDailyStarts{"FirebaseDailyStartLevel"};
constexpr Saved<std::string> kDailyCompletions{"FirebaseDailyCompleteLevel"};

// Wraps a saved text as a set of flags. Reading parses the text and yields a separate BigNum, so a
// changed flag is kept only once the whole set is written back. Text that is not a hex number, as
// before the first write, gives a fresh set instead.
template <const Saved<std::string>& Text>
constexpr Accessor<BigNum> kDailyFlags{
    [] { return GameTool::CheckIsHexNumber(Text()) ? BigNum(Text()) : BigNum(kDailyEntries); },
    [](BigNum flags) { Text.Set(flags.ToString()); }};

template <class Value>
void Send(std::string_view event, std::string_view parameter, const Value& value) {
    // The value goes out as text whatever its type, so numbers and words share this one path.
    Platform::FirebaseLogEvent(std::string(event), std::string(parameter), fmt::to_string(value));
}

/// Books a daily level as reported, and answers whether it was not before.
bool MarkDaily(int id, const Saved<bool>& tutorial, const Accessor<BigNum>& levels) {
    if (id == kTutorialDaily) {
        const bool isFirst = !tutorial();
        tutorial.Set(true);
        return isFirst;
    }
    BigNum flags = levels();
    // Entries start at 0 and ids at 1: daily level 1 is entry 0.
    if (flags.GetStateByIndex(id - 1)) return false;
    flags.SetStateByIndex(id - 1, true);
    levels.Set(std::move(flags));
    return true;
}

// For "Add" the names start as PropAdd and Prop_Add_. A special level appends Sp to both, a daily
// one Daily, and a normal one its step, as in PropAdd500.
void LogPropEvent(std::string_view prop, int level, bool isSpecial, bool isDaily) {
    const std::string event = fmt::format("Prop{}", prop);
    const std::string parameter = fmt::format("Prop_{}_", prop);
    if (isSpecial) {
        Send(event + "Sp", parameter + "Sp", (level - 1) / kLevelsPerSpecial);
    } else if (!isDaily) {
        LogNormalLevelEvent(event, parameter, level);
    } else if (!DailyCompleteLevel().GetStateByIndex(level - 1)) {
        // Reached only while the level's completion is unreported, so props used in a later replay
        // of that daily level are not counted.
        Send(event + "Daily", parameter + "Daily", level);
    }
}

}  // namespace

const Accessor<BigNum> DailyStartLevel = kDailyFlags<kDailyStarts>;
const Accessor<BigNum> DailyCompleteLevel = kDailyFlags<kDailyCompletions>;

bool IsNewUser() {
    // The saved highest level is still 0 only if no normal start was reported. The answer is
    // stored at once, so later progress cannot change it.
    if (kNewUser() == kUndecided) kNewUser.Set(NormalLevel() == 0 ? 1 : 0);
    return kNewUser() == 1;
}

void LogNormalLevelEvent(std::string_view eventName, std::string_view eventParam, int level) {
    // The search needs LevelSteps in ascending order. Level 100 finds 100, level 101 finds 500,
    // and 20001 finds nothing. "Start" at level 101 is thus sent as Start500 with the value 101.
    const auto step = std::ranges::lower_bound(LevelSteps, level);
    if (step == LevelSteps.end()) return;
    Send(fmt::format("{}{}", eventName, *step), fmt::format("{}{}", eventParam, *step), level);
}

void LogStartEvent(int level, bool isSpecial, bool isDaily) {
    if (isSpecial) {
        // The saved value is a high-water mark: after level 7 was reported, a start of level 4
        // sends nothing, even if it was never reported itself.
        if (level <= SpecialLevel()) return;
        SpecialLevel.Set(level);
        Send("StartSp", "StartLevelSp", level);
    } else if (isDaily) {
        if (MarkDaily(level, DailyTutorialStart, DailyStartLevel))
            Send("StartDaily", "StartLevelDaily", level);
    } else if (level > NormalLevel()) {
        // Only a level of the first hundred asks, and so decides, whether the player is new.
        if (level <= kLastNewUserLevel && IsNewUser()) Send("Start_New", "StartLevel100_New", level);
        // Must come after IsNewUser, which reads this value on its first call and would otherwise
        // take every player for an old one.
        NormalLevel.Set(level);
        LogNormalLevelEvent("Start", "StartLevel", level);
    }
}

void LogCompleteEvent(int level, bool isSpecial, bool isDaily) {
    if (isSpecial) {
        Send("CompleteSp", "CompleteLevelSp", level / kLevelsPerSpecial);
    } else if (isDaily) {
        // Daily completions are sent once for each id. Normal and special ones keep no mark, so
        // finishing such a level again sends its event again.
        if (!MarkDaily(level, DailyTutorialComplete, DailyCompleteLevel)) return;
        Send("CompleteDaily", "CompleteLevelDaily", level);
    } else {
        if (level <= kLastNewUserLevel && IsNewUser()) Send("Complete_New", "CompleteLevel100_New", level);
        LogNormalLevelEvent("Complete", "CompleteLevel", level);
        AFADManager::CompleteLevel(level);
    }
}

void LogPropAddEvent(int level, bool isSpecial, bool isDaily) {
    LogPropEvent("Add", level, isSpecial, isDaily);
}

void LogPropWithdrawEvent(int level, bool isSpecial, bool isDaily) {
    LogPropEvent("Withdraw", level, isSpecial, isDaily);
}

void LogPropReplayEvent(int level, bool isSpecial, bool isDaily) {
    LogPropEvent("Replay", level, isSpecial, isDaily);
}

void LogPropSkipEvent(int level, bool isSpecial) {
    // There is no daily form of this event: a level that is not special counts as a normal one.
    LogPropEvent("Skip", level, isSpecial, false);
}

void AdjustDifficultyEvent(bool isUp, int level) {
    // Direction and level share one value, such as Up12.
    Send("LevelChange", "Level_Change", fmt::format("{}{}", isUp ? "Up" : "Down", level));
}

// clang-format off
void LogVideoEvent(std::string_view behaviour) { Send("Ads_VideoAll", "VideoAll", behaviour); }
void LogInterstitialEvent(std::string_view behaviour) { Send("Ads_Inter", "Ads_Interstitial", behaviour); }
void LogVideoAppearEvent(std::string_view position) { Send("appear", "appearposition", position); }
void LogVideoShowEvent(std::string_view position) { Send("show", "showposition", position); }
void LogVideoSuccessEvent(std::string_view position) { Send("success", "successposition", position); }
void LogUseSkinEvent(int value) { Send("Use_Skin", "Use_Skin", value); }
void LogDailyRewardEvent(int ID) { Send("DailyReward", "Daily_Reward", ID); }
void LogDailyReward2Event(int ID) { Send("DailyRewardX2", "Daily_RewardX2", ID); }
void LogCompleteAreaEvent(int id) { Send("CompleteArea", "Complete_Area", id); }
void LogJoinAreaEvent(std::string_view pos) { Send("JoinArea", "Join_Area", pos); }
// clang-format on

void LogLeaugePlayerEvent(int leauge) {
    const DateTime now = App().GetClock().Now();
    if (GameTool::IsSameDay(FirebaseLeaguePlayTime(), now)) return;
    FirebaseLeaguePlayTime.Set(now);
    Send("LeaugePlayer", "Leauge_Player", leauge);
}

void LogLeaugeRankEvent(int leauge, int rank) {
    // The next league begins today, and its player is reported again.
    FirebaseLeaguePlayTime.Set(App().GetClock().Now().AddDays(-2));
    // The league is part of both names and the rank is the value: league 3 and rank 2 give
    // LeaugeRank3, Leauge_Rank3 and 2.
    Send(fmt::format("LeaugeRank{}", leauge), fmt::format("Leauge_Rank{}", leauge), rank);
}

void LogReturnRewardEvent() {
    // Counted before the check, so the first return sends 1 and the hundredth 100. After that the
    // count still grows, but nothing is sent.
    FirebaseReturn.Add(1);
    if (FirebaseReturn() <= kLastReportedReturn) Send("ReturnReward", "Return_Reward", FirebaseReturn());
}

}  // namespace quintrel::FireBaseManager
