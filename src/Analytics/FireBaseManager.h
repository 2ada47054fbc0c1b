// Turns what happens in the game into one-parameter analytics events. Callers pick the operation; the
// names, the level buckets and what is sent only once are all decided here. Reports are built on these
// names, so their spelling stays as it is.
#pragma once

#include <array>
#include <string_view>

#include "Data/Saved.h"
#include "Tools/BigNum.h"

namespace quintrel::FireBaseManager {

inline constexpr std::array LevelSteps{100, 500, 1000, 20000};

// What has been reported

/// The highest levels whose start was.
inline constexpr Saved<int> NormalLevel{"FirebaseNormalLevel"};
inline constexpr Saved<int> SpecialLevel{"FirebaseSpecialLevel"};
inline constexpr Saved<bool> DailyTutorialStart{"DailyTutorialStart"};
inline constexpr Saved<bool> DailyTutorialComplete{"DailyTutorialComplete"};
/// Entry id - 1 is set when that daily level was.
extern const Accessor<BigNum> DailyStartLevel;
extern const Accessor<BigNum> DailyCompleteLevel;
inline const Saved<DateTime> FirebaseLeaguePlayTime{"FirebaseLeaguePlayTime"};
inline constexpr Saved<int> FirebaseReturn{"FirebaseReturn"};
/// Decided for good by its first read: whether no level's start had been reported by then.
bool IsNewUser();

// Levels. A special level wins over a daily one, and daily level 0 is the tutorial.

/// Both names end in the first step that is not below the level; beyond the last, nothing is sent.
void LogNormalLevelEvent(std::string_view eventName, std::string_view eventParam, int level);
void LogStartEvent(int level, bool isSpecial, bool isDaily);
void LogCompleteEvent(int level, bool isSpecial, bool isDaily);
void LogPropAddEvent(int level, bool isSpecial, bool isDaily);
void LogPropWithdrawEvent(int level, bool isSpecial, bool isDaily);
void LogPropReplayEvent(int level, bool isSpecial, bool isDaily);
void LogPropSkipEvent(int level, bool isSpecial);
void AdjustDifficultyEvent(bool isUp, int level);

// Ads

/// "Show" or "Success".
void LogVideoEvent(std::string_view behaviour);
void LogInterstitialEvent(std::string_view behaviour);
/// The offer at a placement such as "Coin" became visible, was taken up, or paid out.
void LogVideoAppearEvent(std::string_view position);
void LogVideoShowEvent(std::string_view position);
void LogVideoSuccessEvent(std::string_view position);

// Progression

void LogUseSkinEvent(int value);
/// Year * 1000 + month * 10 + box.
void LogDailyRewardEvent(int ID);
void LogDailyReward2Event(int ID);
void LogCompleteAreaEvent(int id);
/// "Level" or "Main".
void LogJoinAreaEvent(std::string_view pos);
/// At most once a calendar day.
void LogLeaugePlayerEvent(int leauge);
void LogLeaugeRankEvent(int leauge, int rank);
void LogReturnRewardEvent();

}  // namespace quintrel::FireBaseManager
