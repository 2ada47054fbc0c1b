/*
 * Takes pictures of the league: its introduction, standings, result, rewards and profile. The
 * tests set up rivals and scores, then move the player's clock forward where time has to pass, so
 * no test waits for real hours or days.
 */
#include "Championship/ChampionshipData.h"
#include "Championship/ChampionshipTool.h"
#include "Championship/UIGoldLeagueDialog.h"
#include "Championship/UIGoldLeagueRewardPanel.h"
#include "Support/LeaguePlayer.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

TEST(Tour, LeagueBegins) {
    LeaguePlayer player(Save{{"ShowChampionshipStart", 0}});
    player.OpenLevel().Wait(0.5f).Shot("league-intro").Tap("Help").Wait(3).Shot("league-help");
    player.Tap("Anywhere").Tap("Start").WaitUntilGone("BallChallengeDialog");
    for (int win = 0; win < 9; ++win) ChampionshipData::RecordWin(3);
    player.WallClock().Advance(TimeSpan::FromHours(14));
    player.Tap("League").Wait(1.3f).Shot("league-standings");
    Screens().GoldLeagueDialog->ExpandBtn->OnClick.Raise();
    player.Wait(0.5f).Shot("league-ladder");
}

TEST(Tour, LeagueClimb) {
    LeaguePlayer player(Save{{"GoldBall", 20}, {"PlayerProfile", 1}});
    // Twelve of these scores lie above the 20 in the save and five below it, which leaves the
    // player many places to climb.
    player.Against({31, 24, 23, 23, 22, 22, 22, 21, 21, 21, 21, 21, 19, 18, 16, 15, 12}).OpenLevel();
    // The waits add up along one animation: the pictures come 0.45, 1.1 and 1.8 seconds after the
    // win, and the last one once the result has settled.
    player.Win(4).Wait(0.45f).Shot("league-result-gold").Wait(0.65f).Shot("league-result-count");
    player.Wait(0.7f).Shot("league-result-climb");
    player.WaitForResult().Shot("league-result");
}

TEST(Tour, LeagueRewards) {
    LeaguePlayer player(Save{{"GoldBall", 90}, {"Coin", 240}});
    player.Against({80}).OpenLevel();
    UIGoldLeagueRewardPanel& panel = *Screens().GoldLeagueRewardPanel;
    panel.ShowUI();
    player.Wait(2).Shot("league-reward-first").Tap("Claim").Wait(1.1f).Shot("league-reward-coins").Wait(2);
    // The first reward was for 90 against the rival's 80. With 40 the player is behind, so the
    // second picture shows another outcome.
    ChampionshipData::GoldBall.Set(40);
    player.WallClock().Advance(TimeSpan::FromDays(1));
    panel.ShowUI();
    player.Wait(2).Shot("league-reward");
    panel.StartRoutine(panel.ReplaceNewLeague());
    player.Wait(1.5f).Shot("league-next");
    player.TryTexts(*panel.NewLeagueLabel, {Text::LeagueDemoted, Text::LeagueStayed, Text::LeaguePromoted});
    player.Tap("NewLeague").WaitUntilGone("GoldLeagueRewardPanel");
}

TEST(Tour, LeagueProfile) {
    LeaguePlayer player;
    player.OpenLevel().Tap("Settings").Tap("Edit").Wait(0.2f).Shot("league-name");
    player.Tap("Portrait").Tap("Portrait 6").Wait(0.3f).Shot("league-portraits");
}

}  // namespace
}  // namespace quintrel
