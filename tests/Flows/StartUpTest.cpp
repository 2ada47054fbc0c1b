/*
 * Starts the game against a host with scripted answers and checks what the start alone does: how
 * the loading bar moves, when the permission is asked for, and which saved keys are cleared.
 */
#include <gmock/gmock.h>

#include "Data/UserData.h"
#include "Support/Player.h"
#include "UI/Framework/UILoadingPanel.h"

namespace quintrel {
namespace {

TEST(StartUp, TheBarWaitsForTheHostsLaunchScreenAndThenOnlyRises) {
    const auto launchScreenRuns = [](ScriptedActivity& host) {
        host.Answer("internalGetTimeLeft", std::int64_t{5});
    };
    // The host's answer is in place before the game first asks, and the constructor returns while
    // the game is still loading.
    Player player({}, {.BeforeStart = launchScreenRuns, .WaitForStart = false});
    player.Wait(2);
    EXPECT_TRUE(player.Sees("Loading..."));
    EXPECT_EQ(UILoadingPanel::curprogress(), 0);

    player.Host().Answer("internalGetTimeLeft", std::int64_t{0});
    std::vector<float> progress;
    // Each poll records the progress and tests it at once. Equal neighbours count as sorted, so
    // the bar may pause but not fall.
    player.WaitUntil([&] { return progress.emplace_back(UILoadingPanel::curprogress()) == 100; },
                     "a full bar", 2);
    EXPECT_TRUE(std::ranges::is_sorted(progress));

    EXPECT_EQ(player.Wait(2.9f).Host().Count("internalApplyPermission"), 0);
    // Asked once, about three seconds after the bar is full.
    EXPECT_EQ(player.Wait(0.2f).Host().Count("internalApplyPermission"), 1);
    EXPECT_THAT(player.Log().Problems(), testing::IsEmpty());
}

TEST(StartUp, GivesTheEmblemSkinForgetsAnUnfinishedSpecialLevelAndKeepsTheDebugLockShut) {
    const Player player(Save{{"Stage", 3}, {"GameMode", 1}, {"WithdrawCount", 4}, {"BQRestartCount", 2}});
    EXPECT_TRUE(UserData::ContainsSkinKey(1002010));
    for (const char* key : {"GameMode", "WithdrawCount", "BQRestartCount"})
        EXPECT_EQ(player.Saved(key), 0) << key;
    EXPECT_FALSE(GlobalData::DEBUG());
}

}  // namespace
}  // namespace quintrel
