// Builds all of the league's screens, and hands them to the screen manager.
#pragma once

#include "UI/Framework/UIManager.h"

namespace quintrel {

void BuildLeagueScreens(Node& canvas, UIManager& ui);

}
