/*
 * Merges the sorted robots and the player into one list with a row for each place in the rank
 * table. The same merge serves the standings before the last gain and the real ones; only the
 * player's gold differs. Each build makes new records, so a cell that still holds an old one does
 * not see it change.
 */
#include "Championship/GoldLeagueBank.h"

#include "Championship/ChampionshipData.h"
#include "Championship/ChampionshipTool.h"

namespace quintrel {
namespace {

GoldLeagueItemData RecordOf(const RobotData& robot) {
    return {.ProfileIndex = robot.profile,
            .Name = robot.name,
            .GoldBallCount = robot.GoldCount(),
            .RobotID = robot.id};
}

GoldLeagueItemData PlayerRecord(int gold) {
    return {.ItemType = GoldLeagueItemData::kPlayer,
            .ProfileIndex = ChampionshipData::PlayerProfile(),
            .Name = ChampionshipData::PlayerName(),
            .GoldBallCount = gold};
}

}  // namespace

void GoldLeagueBank::InitData(int goldBallCount, bool update) {
    const Roster& robots = ChampionshipTool::GetChampionshipRobot(update);
    std::vector<GoldLeagueRecord> records;
    UserPos = -1;
    int next = 0;
    for (const LeagueRankData& place : ChampionshipTool::GetLeagueRankDataList()) {
        const bool robotsLeft = next < Count(robots);
        // The player goes in once, before the first robot with no more gold. Against robots with
        // 50, 40 and 30, a player with 40 gets row 1 and the robot with 40 moves to row 2. UserPos
        // stays -1 if the places run out first.
        const bool isPlayer = UserPos < 0 && (!robotsLeft || goldBallCount >= robots[next].GoldCount());
        if (isPlayer) UserPos = Count(records);
        GoldLeagueItemData record =
            isPlayer ? PlayerRecord(goldBallCount) : RecordOf(robots[robotsLeft ? next++ : 0]);
        record.Rank = place.rank;
        record.CoinReward = place.coin;
        record.PropReward = place.item;
        records.push_back(std::make_shared<GoldLeagueItemData>(std::move(record)));
    }
    SetContents(records);
}

void GoldLeagueBank::InitShowData() {
    InitData(ChampionshipData::GoldBallShow(), true);
}

void GoldLeagueBank::InitRealData(bool update) {
    InitData(ChampionshipData::GoldBall(), update);
}

int GoldLeagueBank::GetIndexByGold(int goldBallCount) const {
    // The last row is the fallback and is never compared. In an empty bank this gives -1.
    const int last = GetListLength() - 1;
    for (int index = 0; index < last; ++index) {
        const auto& record = std::any_cast<const GoldLeagueRecord&>(GetLoopListBankData(index)->Content);
        if (goldBallCount >= record->GoldBallCount) return index;
    }
    return last;
}

}  // namespace quintrel
