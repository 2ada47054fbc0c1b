#include "Support/LeaguePlayer.h"

#include "Championship/ChampionshipTool.h"
#include "Engine/Services/Store.h"
#include "Game/TubeManager.h"
#include "Tools/DataTool.h"

namespace quintrel {
namespace {

Save WithDefaults(Save save) {
    save.merge(Save{{"Stage", 7}, {"ShowChampionshipStart", 1}, {"PlayerName", "Robin"}, {"HasRate", 1}});
    return save;
}

PlayerOptions Minding(PlayerOptions options) {
    options.MindsLeague = true;
    return options;
}

}  // namespace

LeaguePlayer::LeaguePlayer(Save save, PlayerOptions options)
    : Player(WithDefaults(std::move(save)), Minding(std::move(options))) {}

LeaguePlayer& LeaguePlayer::Against(std::vector<int> gold) {
    constexpr int kNever = 1'000'000;
    ChampionshipTool::StartLeague();
    Roster roster = ChampionshipTool::GetChampionshipRobot(false);
    gold.resize(roster.size(), gold.back());
    for (RobotData& robot : roster) {
        robot.ball_count = gold[robot.id];
        robot.level_count = kNever;
        robot.increase_time = kNever;
    }
    const std::string stored = DataTool::EncryptToString(WriteRoster(roster));
    // Quitting saves the roster in memory, so this one goes in while the next run has yet to read it.
    Restart();
    App().GetStore().SetText("Championship", stored);
    return *this;
}

LeaguePlayer& LeaguePlayer::Win(int gold) {
    constexpr int kUnbreakable = 99;
    for (auto& tube : TubeManager::Instance()->CurGameData) {
        for (BallData& slot : tube) {
            if (slot.HasGold) slot.GoldState = gold-- > 0 ? kUnbreakable : 0;
        }
    }
    SolveLevel().WaitFor("GoldLeagueFinishPanel");
    return *this;
}

LeaguePlayer& LeaguePlayer::WaitForResult() {
    WaitUntil([this] { return CanTap("GoldLeagueFinishPanel/Continue"); }, "the result");
    return *this;
}

}  // namespace quintrel
