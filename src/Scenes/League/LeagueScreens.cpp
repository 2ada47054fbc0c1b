/*
 * Builds the league's six screens once and stores each in its UIManager field. The order of the
 * calls matters within a layer: the portrait dialog and the help panel are both Popup, so the
 * later one is drawn on top.
 */
#include "Scenes/League/LeagueScreens.h"

#include "Scenes/League/Introduction.h"
#include "Scenes/League/Profile.h"
#include "Scenes/League/RewardScreen.h"
#include "Scenes/League/StandingsScreens.h"

namespace quintrel {

void BuildLeagueScreens(Node& canvas, UIManager& ui) {
    ui.GoldLeagueFinishPanel = league::BuildResultScreen(canvas);
    ui.GoldLeagueDialog = league::BuildStandingsDialog(canvas);
    ui.BallChallengeDialog = league::BuildIntroDialog(canvas);
    ui.PortraitDialog = league::BuildPortraitDialog(canvas);
    ui.GoldLeagueRewardPanel = league::BuildRewardScreen(canvas);
    // Last, since it opens over any of the others.
    ui.ChampionshipHelpPanel = league::BuildHelpPanel(canvas);
}

}  // namespace quintrel
