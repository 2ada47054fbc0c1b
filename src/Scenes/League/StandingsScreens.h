// The two screens that show the standings.
#pragma once

#include "Championship/UIGoldLeagueDialog.h"
#include "Championship/UIGoldLeagueFinishPanel.h"

namespace quintrel::league {

UIGoldLeagueDialog* BuildStandingsDialog(Node& canvas);
UIGoldLeagueFinishPanel* BuildResultScreen(Node& canvas);

}  // namespace quintrel::league
