// The two screens that explain the league.
#pragma once

#include "Championship/UIBallChallengeDialog.h"
#include "Championship/UIChampionshipHelpPanel.h"

namespace quintrel::league {

UIBallChallengeDialog* BuildIntroDialog(Node& canvas);
UIChampionshipHelpPanel* BuildHelpPanel(Node& canvas);

}  // namespace quintrel::league
