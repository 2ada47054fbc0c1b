// The home screen, and the daily challenge's calendar that opens over it.
#pragma once

#include "UI/Daily/UIDailyChallenge.h"
#include "UI/UIMainPanel.h"

namespace quintrel {

/// Once the player has been into the rooms, home has a cosier backdrop.
enum class HomeLayout { First, WithRooms };

UIMainPanel* BuildHomeScreen(Node& canvas, HomeLayout layout);
UIDailyChallenge* BuildDailyChallenge(Node& canvas);

}  // namespace quintrel
