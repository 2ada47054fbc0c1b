// The player's side of the gold league: which league runs, since when, and what the player has won in it.
#pragma once

#include "Data/Saved.h"

namespace quintrel::ChampionshipData {

inline constexpr int kPortraitCount = 12;
/// In whole characters.
inline constexpr int kMaxNameLength = 11;
inline constexpr int kLowestTier = 1, kHighestTier = 3;

/// The league whose timing and trophy apply; 0 until the first one starts. Every write stores the gold
/// league, which runs like league 2. Older saves may still hold 1 to 7, until their next settlement.
extern const Accessor<int> League;
/// The stored number: the league whose tables and title apply.
int DataLeague();
/// Leagues from this one up last until Monday morning.
bool IsWeekly();

inline const Saved<DateTime> LeagueStartTime{"LeagueStartTime"};
DateTime LeagueEndTime();
/// The Monday 08:00 on which the league week of that moment began.
DateTime WeekStart(DateTime moment);

inline constexpr Saved<int> GoldBall{"GoldBall"};
/// The gold before the last level's gain; not saved. Any write makes it catch up with GoldBall.
extern const Accessor<int> GoldBallShow;
/// The clock that the robots' level gains follow.
inline constexpr Saved<int> LeagueLevelCount{"LeagueLevelCount"};
/// Leagues settled so far.
inline constexpr Saved<int> LeagueCount{"LeagueCount"};
/// Books a league level that was won with that much gold.
void RecordWin(int gold);

/// Never empty: a player without a name is given one. A write is trimmed and cut, and a blank one ignored.
extern const Accessor<std::string> PlayerName;
/// "Player" and five digits.
std::string RandomPlayerName();
/// The portrait, from 0.
extern const Accessor<int> PlayerProfile;
/// The tier: the higher it is, the faster the robots gain.
inline constexpr Saved<int> PlayerLevel{"PlayerLevel", kLowestTier, ClampMin{kLowestTier},
                                        ClampMax{kHighestTier}};

inline constexpr Saved<bool> ShowChampionshipHelp{"ShowChampionshipHelp"};
inline constexpr Saved<bool> ShowChampionshipStart{"ShowChampionshipStart"};
/// The format of the saved roster.
inline constexpr Saved<int> ChampionshipSaveVersion{"ChampionshipSaveVersion"};

}  // namespace quintrel::ChampionshipData
