#include "Scenes/GameScenes.h"

#include "Scenes/Loading.h"
#include "Scenes/MainScene.h"

namespace quintrel {

std::vector<Scene> GameScenes() {
    return {{.Build = BuildLoadingScene},
            {.Build = BuildMainScene,
             // The shop's and the league's atlases load as their screens open.
             .Preload = {"Atlas/UiAtlas", "Atlas/BallAtlas", "Atlas/TubeAtlas"}}};
}

}  // namespace quintrel
