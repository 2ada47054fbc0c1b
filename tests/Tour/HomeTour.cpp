/*
 * Takes pictures of the home screen, the daily challenge, the shop and the panel for a new skin.
 * The tests bring about each state by a save, by setting UserData while the game runs, or by
 * tapping through the panels as a player would.
 */
#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "GameFlow/SkinManager.h"
#include "Support/Player.h"
#include "UI/Daily/UIDailyChallenge.h"
#include "UI/Framework/UIManager.h"
#include "UI/Shop/UINewSkinPanel.h"

namespace quintrel {
namespace {

TEST(Tour, Home) {
    Player player(Save{{"Stage", 4}});
    player.Wait(2.5f).Shot("home");
    UserData::Stage.Set(38);
    // The home screen is pictured after a restart, so that it is built anew from the values just
    // set.
    player.Restart().Wait(2.5f).Shot("home-rooms-new");
    UserData::RoomTip.Set(true);
    UserData::SkinTip.Set(true);
    player.Restart().Wait(2.5f).Shot("home-rooms");
}

TEST(Tour, Daily) {
    constexpr int kFirstOfMarch = 20513;
    Player player(Save{{"Stage", 16}, {"ChallengeTutorialFinish", 1}}, {.Now = {2026, 3, 22, 12}});
    BigNum won;
    // Days are indexed by a running number, so offset 0 is 1 March and 19 is 20 March. The gaps,
    // such as offset 3 for 4 March, leave days that are not won, and each offset lies before the
    // current day, the 22nd.
    for (const int day : {0, 1, 2, 4, 5, 8, 9, 10, 13, 15, 16, 19})
        won.SetStateByIndex(kFirstOfMarch + day, true);
    UserData::ChallengeRewardState.Set(won);
    UserData::ChallengeStartTime.Set({2026, 2, 1});

    player.Tap("Daily").Wait(1).Shot("daily").Tap("EarlierMonth").Shot("daily-earlier").Tap("LaterMonth");
    player.TryTexts(*Screens().DailyChallengePanel->MonthSelector->MonthLabel,
                    {GlobalData::MonthKeys.begin(), GlobalData::MonthKeys.end()});
    player.Tap("PlayDay")
        .SolveLevel()
        .Tap("Next")
        .WaitFor("DailyChallengePanel")
        .Wait(1.45f)
        .Shot("daily-won");
}

TEST(Tour, Shop) {
    Player player(Save{{"Stage", 60}, {"Coin", 460}});
    player.Tap("Skins").Wait(1).Shot("shop-themes");
    player.Tap("TubesTab").Wait(1).Shot("shop-tubes");
    player.Tap("BallsTab").Wait(1).Wheel({270, 400}, -20);
    player.Wait(1).Shot("shop-balls");
    player.Tap("AddCoins").Wait(1).Shot("coin-offer").Tap("AddCoinPanel/Watch").Wait(1.4f).Shot("shop-coins");
    player.Wait(3).Tap("AddCoins").Wait(1).Shot("coin-offer-cooling");
}

TEST(Tour, NewSkin) {
    Player player(Save{{"Stage", 3}, {"SkinTip", 1}});
    const std::pair<int, const char*> forms[] = {
        {1001002, "theme"}, {1000002, "tube"}, {1002101, "video"}, {1002201, "coins"}};
    for (const auto& [skin, name] : forms) {
        // The panel is shown without an argument, so the skin has to be in this shared slot before
        // ShowUI.
        SkinManager::NewUnlockSkinData() = DataManager::GetSkinDataById(skin);
        Screens().NewSkinPanel->ShowUI();
        player.Wait(2.4f).Shot(fmt::format("new-skin-{}", name)).Tap("Skip");
    }
}

}  // namespace
}  // namespace quintrel
