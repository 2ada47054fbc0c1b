#include "Scenes/GameScenes.h"

#include "Scenes/Loading.h"
#include "Scenes/MainScene.h"

namespace quintrel {

std::vector<Scene> GameScenes() {
    return {{.Build = BuildLoadingScene},
            {.Build = BuildMainScene,
             .Preload = {"Atlas/UiAtlas", "Atlas/BallAtlas", "Atlas/TubeAtlas", "Atlas/PreviewAtlas",
                         "Atlas/ChampionshipAtlas"}}};
}

}  // namespace quintrel
