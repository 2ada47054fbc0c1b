// The player's saved progress and settings: `UserData::Stage()`, `UserData::Stage.Set(9)`,
// `UserData::Coin.Add(40)`. Every key is the name of its value.
#pragma once

#include <vector>

#include "Bundles/RoomFormat.h"
#include "Data/GlobalData.h"
#include "Data/LocalizationType.h"
#include "Data/Saved.h"
#include "Tools/BigNum.h"

namespace quintrel::UserData {

// Levels

/// The next level to play.
inline constexpr Saved<int> Stage{"Stage", 1, ClampMin{1}};
inline constexpr Saved<int> SpecialStage{"SpecialStage", 1, ClampMin{1}};
/// 1 while a special level is in progress.
inline constexpr Saved<int> GameMode{"GameMode", 0, ClampMin{0}, ClampMax{1}};
/// Restarts of the current normal level.
inline constexpr Saved<int> RetryTime{"RetryTime"};
/// How many idle hints were shown, and the level of the last.
inline constexpr Saved<int> TipTime{"TipTime"};
inline constexpr Saved<int> TipStage{"TipStage"};
/// Undos and replays of the current level, for the level-result record.
inline constexpr Saved<int> WithdrawCount{"WithdrawCount", 0, ClampMin{0}};
inline constexpr Saved<int> BQRestartCount{"BQRestartCount", 0, ClampMin{0}};

// Coins, props and videos

inline constexpr Saved<int> Coin{"Coin", 0, ClampMin{0}};
inline constexpr Saved<int> AddProp{"AddProp", GlobalData::ADD_PROP_COUNT, ClampMin{0}};
inline constexpr Saved<int> BackProp{"BackProp", GlobalData::BACK_PROP_COUNT, ClampMin{0}};
/// Videos watched for each prop in the current level; never below 0.
extern const Accessor<int> AddVideoCount;
extern const Accessor<int> BackVideoCount;
/// The first normal levels limit the videos for a prop.
bool CanShowAddVideo(bool isNormalMode);
bool CanShowBackVideo(bool isNormalMode);
/// The last free-coins video.
inline const Saved<DateTime> LastVideoTime{"LastVideoTime"};

/// The level-end coin box: boxes opened * 100 + levels towards the next.
inline constexpr Saved<int> CoinCollectInfo{"CoinCollectInfo"};
/// Setting any positive value adds one box.
extern const Accessor<int> CoinCollectCount;
extern const Accessor<int> CoinCollectProgress;

/// What the last win earns at its level end, until that pays it (GameFlow/WinEarnings.h); 0 for none.
/// Its range is that of the record's digits, which WinEarnings packs and checks against it.
inline constexpr Saved<int> UnpaidWinEarnings{"UnpaidWinEarnings", 0, ClampMin{0}, ClampMax{1999}};

// Skins

inline constexpr Saved<int> TubeSkin{"TubeSkin", 1000001};
inline constexpr Saved<int> Theme{"Theme", 1001001};
inline constexpr Saved<int> BallSkin{"BallSkin", 1002001};
/// The ids of the owned skins, joined by "-".
inline constexpr Saved<std::string> UnlockKey{"UnlockKey", "1000001-1001001-1002001"};
/// The same ids, each once.
const std::vector<int>& UnlockKeyDic();
bool ContainsSkinKey(int key);
void AddUnlockKey(int key);
void RemoveUnlockKey(int key);
/// Coin skins are still offered.
inline constexpr Saved<bool> ShowCoinUnlock{"ShowCoinUnlock", true, TrueWhen::NotZero};
/// The skin button has been pressed.
inline constexpr Saved<bool> SkinTip{"SkinTip"};

// The daily challenge

/// Entry d is set when the level of the day d days after 1970-01-01 is won. A read gives a copy.
extern const Accessor<BigNum> ChallengeRewardState;
/// The first day of the month in which it was first opened.
inline const Saved<DateTime> ChallengeStartTime{"ChallengeStartTime", ZeroTime::Itself};
/// Whether its button has been pressed, and when last.
inline constexpr Saved<bool> ChallengeTip{"ChallengeTip"};
inline const Saved<DateTime> ChallengeClickTime{"ChallengeClickTime", ZeroTime::Itself};
inline constexpr Saved<bool> ChallengeTutorialFinish{"ChallengeTutorialFinish"};

// Rooms

/// The rooms have been opened.
inline constexpr Saved<bool> RoomTip{"RoomTip"};
/// The room being decorated, and the one on show. One past the table's last room stands for the rooms
/// to come; an edited save can hold no more, so that no room's text id leaves the range of an int.
inline constexpr int kMostRoomID = RoomFormat::kMaxRooms + 1;
inline constexpr Saved<int> RoomID{"RoomID", 1, ClampMin{1}, ClampMax{kMostRoomID}};
inline constexpr Saved<int> ShowRoomID{"ShowRoomID", 1, ClampMin{1}, ClampMax{kMostRoomID}};
/// Bit i: lock item i of the shown room is open.
inline constexpr Saved<int> RoomLock{"RoomLock"};
inline constexpr Saved<int> RoomTutorial{"RoomTutorial"};
inline constexpr Saved<int> RoomFragment{"RoomFragment"};
inline const Saved<DateTime> RoomVideoClickTime{"RoomVideoClickTime", ZeroTime::Itself};
/// The content version of the last update, and its data folder.
inline constexpr Saved<std::int64_t> Version{"Version"};
inline constexpr Saved<int> DataVersion{"DataVersion"};

// Rating, returning and language

inline constexpr Saved<bool> HasRate{"HasRate", false, TrueWhen::NotZero};
/// Normal levels finished since the rating dialog was last shown, and when that was.
inline constexpr Saved<int> RateCount{"RateCount", 0, ClampMin{0}};
inline const Saved<DateTime> LastRateTime{"LastRateTime", ZeroTime::Fallback};
/// When the player left; the minimum date-time clears it.
inline const Saved<DateTime> LogoutTime{"LogoutTime"};
/// The device's language until one is saved.
extern const Accessor<LocalizationType> Localization;
/// In lower case, such as "de" or "zh-cn".
std::string GetSystemLanguage();

// Difficulty

/// From 1 to 3. A change is reported to analytics.
extern const Accessor<int> DifficultyLevel;
/// An adaptive pair: each moves the difficulty level when it reaches an end of its range.
extern const Accessor<int> DifficultyValue;
extern const Accessor<int> DifficultyRiseValue;
int GetDifficultyValueByLevel();
int DifficultyRiseValueConst();

// Keys that saves may hold, and that nothing reads.

inline constexpr Saved<int> DifficultFlag{"DifficultFlag"};
inline constexpr Saved<int> UnlockTool{"UnlockTool"};
inline constexpr Saved<int> RestartCount{"RestartCount", 0, ClampMin{0}};
inline constexpr Saved<int> AddTubeCount{"AddTubeCount", 0, ClampMin{0}};

}  // namespace quintrel::UserData
