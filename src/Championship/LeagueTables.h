// The league's three built-in tables, and their plain bytes. The game reads them; the packer writes them.
#pragma once

#include "Engine/Core/Result.h"
#include "Tools/Binary.h"

namespace quintrel {

inline constexpr int kHourLeague = 1, kDayLeague = 2;
inline constexpr int kFirstWeeklyLeague = 3, kLastWeeklyLeague = 7;
/// The league that every settlement leads to.
inline constexpr int kGoldLeague = 8;
inline constexpr int kDaysInWeek = 7;
/// So many robots of a roster are called "Player" and a number; the rest take a nickname.
inline constexpr int kMinNumberedRobots = 25, kMaxNumberedRobots = 35;

/// How one robot gains gold.
struct LeagueRobotData {
    /// From 1.
    int id = 0;
    /// It gains `ball` every `minute` minutes, before the tier's bonus, for `day` days.
    float minute = 0;
    int ball = 0, day = 0;
    /// It gains on every `levelLimit`-th step of the level clock, LevelTimes() times.
    int levelTimes = 0, levelLimit = 0;
    std::vector<int> LevelBallList;

    int LevelTimes() const { return levelTimes + levelTimes / 20; }
    /// The gains in turn: the list twice, then a 0. A 0 stands for a random gain.
    std::vector<int> LevelBallCountList() const;
};

/// What a place in the final standings earns.
struct LeagueRankData {
    int rank = 0;
    /// -1 demotion, 0 stay, 1 promotion.
    int state = 0;
    int coin = 0, item = 0;
};

/// The rows of each league, or the names of each group; number 1 comes first.
template <class Row>
using LeagueTable = std::vector<std::vector<Row>>;

/// For LeagueRobotData, LeagueRankData and std::string.
template <class Row>
Result<LeagueTable<Row>> ReadLeagueTable(ByteView bytes);
template <class Row>
Bytes WriteLeagueTable(const LeagueTable<Row>& table);

// The pieces that the saved roster has in common with the tables.

/// A length byte, and the low eight bits of each character.
void AppendName(Bytes& bytes, std::string_view name);
std::string ReadName(BinaryReader& reader);
void AppendFloat(Bytes& bytes, float value);
float ReadFloat(BinaryReader& reader);

}  // namespace quintrel
