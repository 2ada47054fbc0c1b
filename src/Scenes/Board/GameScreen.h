// The screen over the board: the top bar, the league's counter, the props and the tutorial tip.
#pragma once

#include "GameFlow/UIGamePanel.h"

namespace quintrel {

UIGamePanel* BuildGameScreen(Node& canvas);

}  // namespace quintrel
