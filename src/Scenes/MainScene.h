// The scene in which the game is played: the managers, the board and every screen.
#pragma once

#include "Engine/Core/Node.h"

namespace quintrel {

void BuildMainScene(Node& scene);

}  // namespace quintrel
