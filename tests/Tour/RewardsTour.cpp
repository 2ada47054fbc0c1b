/*
 * Takes pictures of what a player receives: the end of a level, the rating, special offers, boxes
 * and the welcome back. Helpers such as WinAtOnce skip the play itself and return the player, so
 * that a test can chain its waits and shots to them.
 */
#include "Data/UserData.h"
#include "Support/PlayerRewards.h"
#include "UI/Framework/UIManager.h"
#include "UI/UIWelcomePanel.h"

namespace quintrel {
namespace {

TEST(Tour, RewardsOfTheFirstLevels) {
    Player player;
    player.SolveLevel().WaitFor("Next").Wait(0.6f).Shot("level-end-first");
    UserData::Stage.Set(4);
    WinAtOnce(player.OpenLevel()).Wait(1).Shot("rate").Tap("Star4").Wait(0.6f).Shot("rate-thanks");
}

TEST(Tour, RewardsAtLevelEnd) {
    Player player(SaveAtLevel(38, 305));
    WinAtOnce(player.OpenLevel()).Wait(1.2f).Shot("level-end-opening").Wait(2).Shot("level-end");
    player.TryTexts(*Screens().FinishPanel->TitleText, Screens().FinishPanel->TitleId).Tap("Next");
    UserData::Stage.Set(30);
    WinAtOnce(player.OpenLevel()).Tap("Next").Wait(1.5f).Shot("special-offer").Tap("PlaySpecial").Wait(1);
    WinDayOfMonth(player, 14).Wait(3).Shot("level-end-daily");
}

TEST(Tour, RewardsWithRooms) {
    Player player(SaveAtLevel(24, 202));
    WinAtOnce(player.OpenLevel(), Screens().FinishPanelB).Wait(3.4f);
    // The rooms are shown again with fixed values, so the picture does not depend on what the win
    // itself brought.
    Screens().FinishPanelB->Rooms->Show(true, {4, 10, 1});
    player.Wait(0.3f).Shot("level-end-rooms");
}

TEST(Tour, RewardsInBoxes) {
    Player player(SaveAtLevel(13, 9));
    WinAtOnce(player.OpenLevel())
        .WaitFor("RewardPanel")
        .Wait(0.3f)
        .Shot("box-jump")
        .Wait(2.3f)
        .Shot("box-coins");
    // The path names the counter inside the reward panel, since a bare name could match one
    // elsewhere.
    player.Tap("Video")
        .WaitFor("RewardPanel/CoinCounter")
        .Wait(1.1f)
        .Shot("box-coins-collected")
        .Tap("NewSkinPanel/Skip");
    OpenRoomBox(player).Wait(3.6f).Shot("box-room").Tap("Claim").WaitUntilGone("RewardPanel");
    for (const int day : {10, 20, 31}) {
        // The panel must be gone before the next day is won, or WaitFor would find the old one and
        // the picture would show the wrong box.
        WinDayOfMonth(player, day).WaitFor("RewardPanel").Wait(2.6f).Shot(fmt::format("box-day-{}", day));
        player.Tap("Claim").WaitUntilGone("RewardPanel");
    }
}

TEST(Tour, RewardsForComingBack) {
    Player player(SaveAtLevel(13));
    Screens().WelcomePanel->ShowUI();
    player.Wait(1.6f).Shot("welcome-back");
}

}  // namespace
}  // namespace quintrel
