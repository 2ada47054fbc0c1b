// The screen on which a finished league pays.
#pragma once

#include "Championship/UIGoldLeagueRewardPanel.h"

namespace quintrel::league {

UIGoldLeagueRewardPanel* BuildRewardScreen(Node& canvas);

}
