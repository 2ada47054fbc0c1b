// The rows of the standings: one for each place, with the player's among the robots'.
#pragma once

#include "RecycledList/LoopListBankBase.h"

namespace quintrel {

struct GoldLeagueItemData {
    /// Item types. They choose a row's background and the colour of its rank.
    static constexpr int kOffThePodium = 0, kRobot = 1, kPlayer = 3;

    int ItemType = kRobot;
    int Rank = 0;
    int ProfileIndex = 0;
    std::string Name;
    int CoinReward = 0, PropReward = 0;
    int GoldBallCount = 0;
    /// -1 for the player.
    int RobotID = -1;
};

/// What a row of the bank holds. The cell that shows it shares it.
using GoldLeagueRecord = std::shared_ptr<GoldLeagueItemData>;

class GoldLeagueBank : public LoopListBankBase {
public:
    /// The player's row in the last build.
    int UserPos = -1;

    /// With that much gold for the player; `update` first brings the robots up to date.
    void InitData(int goldBallCount, bool update);
    /// The standings before the last level's gold.
    void InitShowData();
    void InitRealData(bool update);

    /// The row that so much gold would take. A tie goes to the player.
    int GetIndexByGold(int goldBallCount) const;
};

}  // namespace quintrel
