/*
 * Turns portrait and league numbers into sprites of the championship atlas and text keys.
 */
#include "Championship/LeagueLook.h"

#include <fmt/format.h>

#include "Data/GlobalData.h"
#include "GameFlow/SkinManager.h"

namespace quintrel::LeagueLook {

Sprite Portrait(int index) {
    return SkinManager::ChampionshipAtlas().Find(fmt::format("ui_portrait_{}", index + 1));
}

Sprite Trophy(int league) {
    return SkinManager::ChampionshipAtlas().Find(fmt::format("ui_trophy_{}", league));
}

int NameKey(int league) {
    // League 0 gets the first name, and a number past the end the last.
    return GlobalData::LeagueKeys[std::clamp(league, 1, Count(GlobalData::LeagueKeys)) - 1];
}

}  // namespace quintrel::LeagueLook
