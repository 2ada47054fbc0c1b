// The running league: its tables, its roster of robots, its countdown, and how it begins and is settled.
#pragma once

#include "Championship/RobotData.h"

namespace quintrel::ChampionshipTool {

// The tables. Rows are those of ChampionshipData::DataLeague, and ids count from 0.

/// Loads them, once.
void InitData();
const LeagueRobotData& GetLeagueRobotDataByID(int id);
const std::vector<LeagueRankData>& GetLeagueRankDataList();
const LeagueRankData& GetLeagueRankDataByID(int id);

// The roster

/// Read on first use; one that cannot be read is replaced by a fresh one.
const Roster& GetChampionshipRobot(bool update);
/// Null when there is none. Good until the next update.
const RobotData* GetRobotDataByID(int id);
/// Makes and saves a fresh roster. Set the league, its start and the player's tier first.
const Roster& CreateNewChampionshipRobot();
/// Brings every robot's gold up to date, and sorts the roster by it.
void UpdateRobotData();
void SaveRobotData();

// The league's course

/// Such as "3h 20m"; "00:00" once the league is over.
std::string GetChampionshipRemainTimeStr();
/// A league that is over goes on counting gold until it is settled.
bool IsLeagueOver();
/// Begins the next league, or the first, now.
void StartLeague();

struct Settlement {
    /// The league that ended, and the one that has begun.
    int League = 0, NextLeague = 0;
    LeagueRankData Rank;
    /// 1 for extra tubes, 0 for undos.
    int PropType = 0;
    /// The tier in which it was played.
    int Tier = 0;
};

/// The kind of prop that the running league pays.
int RewardPropType();
/// Ranks the player, moves the tier, starts the next league and saves the prize.
Settlement Settle();

}  // namespace quintrel::ChampionshipTool
