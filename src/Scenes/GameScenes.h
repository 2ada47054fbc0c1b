// The game as the application loads it.
#pragma once

#include "Engine/Core/Application.h"

namespace quintrel {

/// The loading scene, then the main scene.
std::vector<Scene> GameScenes();

}  // namespace quintrel
