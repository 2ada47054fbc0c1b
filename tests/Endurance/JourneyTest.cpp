// From a fresh install through many levels and days, by real taps.
#include <gmock/gmock.h>

#include "Data/UserData.h"
#include "Endurance/Wanderer.h"
#include "UI/Framework/UIDataManager.h"

namespace quintrel {
namespace {

/// Now and then the player leaves a level for the home screen, and looks around from there.
void LookAround(Wanderer& player) {
    if (player.CanTap("Settings")) player.Tap("Settings").Tap("Home").Wait(1);
    player.WanderToALevel();
}

TEST(Journey, LevelsAndDaysGoByWithoutAProblem) {
    constexpr int kLevelsADay = 7;
    const int lastLevel = EnduranceSetting("LEVELS", 30);
    Wanderer player({}, EnduranceSetting("SEED", 1));
    int days = 1;
    for (int wins = 1; UserData::Stage() <= lastLevel; ++wins) {
        player.WanderToALevel();
        if (wins % 3 == 0) LookAround(player);
        player.SolveLevel().Wait(1);
        if (wins % kLevelsADay != 0) continue;

        player.WanderToALevel();
        player.Wait(3);
        ASSERT_EQ(UIDataManager::Instance()->Coin(), UserData::Coin());
        const int away = wins % (5 * kLevelsADay) == 0 ? 6 : 1;
        days += away;
        player.Restart(TimeSpan::FromDays(away));
    }
    EXPECT_THAT(player.Log().Problems(), testing::IsEmpty());
    EXPECT_THAT(player.Visited,
                testing::IsSupersetOf({"MainPanel", "RewardPanel", "NewSkinPanel", "SpecialPanel"}));
    fmt::print("{} levels in {} days; met {}\n", lastLevel, days, fmt::join(player.Visited, ", "));
}

}  // namespace
}  // namespace quintrel
