// A new player's whole way into the rooms, in one run of the game and by real taps alone.
#include <gmock/gmock.h>

#include "Anima/FingerAnima.h"
#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "Endurance/Wanderer.h"
#include "Rooms/ZoomSceneManager.h"
#include "Support/PlayerRooms.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

// The name of the node that the finger points at. Without a target it answers an empty string, so
// a missing pointer shows as a failed comparison instead of a null dereference.
std::string PointedAt() {
    const Node* target = Screens().FingerAnima->TargetTran();
    return target ? target->Name : "";
}

// Wandering comes before each look at the stage, so the loop ends with a level on top, and that is
// where the Settings tap starts. A stage already reached solves nothing and just goes home.
void GoHomeAtLevel(Wanderer& player, int level) {
    for (player.WanderToALevel(); UserData::Stage() < level; player.WanderToALevel())
        player.SolveLevel().Wait(1);
    player.Tap("Settings").Tap("Home").Wait(3);
}

/// Wins levels until the pieces pay for the whole room, then goes there from the level-end screen.
void EarnTheRoom(Wanderer& player) {
    constexpr int kMostSteps = 20'000;
    int price = 0;
    // Locks that are open already cost nothing more, so only the closed ones add to the price. It
    // is summed once, before any level is won.
    for (int index = 0; index < Count(ZoomSceneManager::Instance()->LockList()); ++index) {
        if (!IsLockOpen(index)) price += ZoomSceneManager::Instance()->GetLockItem(index)->LockValue;
    }
    for (int step = 0; step < kMostSteps && !player.Sees("RoomPanel"); ++step) {
        // Buying power is looked at before play: with enough pieces and the button within reach
        // the way leads to the room, otherwise another level is won or a screen is tapped away.
        if (UserData::RoomFragment() >= price && player.CanTap("FinishPanelB/Rooms")) {
            player.Tap("FinishPanelB/Rooms");
        } else if (Wanderer::CanPlay()) {
            player.WanderToALevel();
            player.SolveLevel();
        } else {
            player.TapSomeButton();
        }
        player.Wait(0.4f);
    }
}

TEST(Journey, AFreshInstallFurnishesTheFirstRoomAndGoesOnToTheSecond) {
    Wanderer player({}, 1);
    // Random taps must not stray into the rooms before the test goes there. This holds back only
    // TapSomeButton; the Tap calls that name the button still reach it.
    player.Avoided = "Rooms";
    GoHomeAtLevel(player, 14);
    EXPECT_FALSE(player.Sees("MainPanel/Rooms"));
    GoHomeAtLevel(player, 17);
    player.Tap("MainPanel/Rooms").WaitFor("Rooms open at level 20");
    GoHomeAtLevel(player, 20);
    EXPECT_EQ(PointedAt(), "Rooms");

    ReadTips(EnterRooms(player));
    EXPECT_EQ(PointedAt(), "Lock 2");
    EXPECT_EQ(UserData::RoomFragment(), 1);
    ReadTips(OpenItem(player, 2));
    EXPECT_EQ(ItemsOnShow(), 1);
    EXPECT_EQ(PointedAt(), "Close");
    player.Tap("RoomPanel/Close").WaitFor("MainPanel");

    EarnTheRoom(player);
    // Both balances are read just before the last furnishing, so the differences below are the
    // room's reward alone: 100 coins and 2 tubes.
    const int coins = UserData::Coin(), tubes = UserData::AddProp();
    ReadTips(FurnishRoom(player)).Tap("RewardPanel/Claim").WaitFor("AreaPanel").WaitUntilGone("AreaPanel");
    EXPECT_EQ(UserData::Coin(), coins + 100);
    EXPECT_EQ(UserData::AddProp(), tubes + 2);

    ReadTips(player);
    EXPECT_EQ(BuiltRoom(), DataManager::GetRoomThemeDataById(2)->ThemeResourceName);
    EXPECT_EQ(ItemsOnShow(), 0);
    player.WaitFor("Lock 0/Open").Tap("RoomPanel/Close");
    player.WanderToALevel();
    // The second room has to come back after a restart, so having moved on to it must have been
    // saved.
    player.Restart().WaitFor("Room 2");
    EXPECT_THAT(player.Log().Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace quintrel
