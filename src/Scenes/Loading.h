// The loading scene, and the screen that carries its look on into the main scene.
#pragma once

#include "UI/Framework/UILoadingPanel.h"

namespace quintrel {

void BuildLoadingScene(Node& scene);
UILoadingPanel* BuildLoadingScreen(Node& canvas);

}  // namespace quintrel
