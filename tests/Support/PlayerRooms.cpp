/*
 * Plays the room screens by tapping named controls, and reads the outcome from ZoomSceneManager.
 * Each step that changes the room ends in WaitForRoom, so the next tap finds the room or its story
 * ready.
 */
#include "Support/PlayerRooms.h"

#include "Rooms/ZoomSceneManager.h"
#include "Support/PlayerRewards.h"

namespace quintrel {
namespace {

Player& WaitForRoom(Player& player) {
    // Either button will do: Close when the room is free, Skip when a story has opened over it.
    const auto ready = [&] { return player.CanTap("RoomPanel/Close") || player.CanTap("RoomTipPanel/Skip"); };
    player.WaitUntil(ready, "the room to come to rest");
    return player;
}

}  // namespace

Save SaveInRoom(int roomID, int fragments, int openBits) {
    Save save = SaveAtLevel(24);
    // insert keeps entries that exist, so these keys only add to those of SaveAtLevel.
    save.insert({{"RoomTip", 1},
                 {"SkinTip", 1},
                 {"RoomID", roomID},
                 {"ShowRoomID", roomID},
                 {"RoomTutorial", 1},
                 {"RoomFragment", fragments},
                 {"RoomLock", openBits}});
    return save;
}

Player& EnterRooms(Player& player) {
    return WaitForRoom(player.Tap("MainPanel/Rooms").WaitUntilGone("MainPanel"));
}

Player& ReadTips(Player& player) {
    // A bound, so that messages which never end cannot hang the test.
    constexpr int kMostTaps = 40;
    player.WaitFor("RoomTipPanel");
    // Stops early when Next cannot be tapped, whether the panel has gone or waits for an item to
    // be opened.
    for (int taps = 0; taps < kMostTaps && player.CanTap("RoomTipPanel/Next"); ++taps) {
        player.CheckLabels().Tap("RoomTipPanel/Next").Wait(0.6f);
    }
    return player;
}

Player& OpenItem(Player& player, int index) {
    return WaitForRoom(player.Tap(fmt::format("Lock {}/Open", index)));
}

Player& FurnishRoom(Player& player) {
    for (int index = 0; index < ZoomSceneManager::GetCurUnlockProgress().Max; ++index) {
        // Items opened by the save or earlier in the test are passed over.
        if (!IsLockOpen(index)) OpenItem(player, index);
    }
    return player;
}

std::string BuiltRoom() {
    const RoomScene* scene = ZoomSceneManager::Instance()->CurRoomScene;
    return scene ? scene->GetNode().Name : "";
}

int ItemsOnShow() {
    // Asks for the whole hierarchy, so an item under a hidden parent is not counted.
    const auto onShow = [](const LockItem* item) { return item->GetNode().IsActiveInHierarchy(); };
    return static_cast<int>(std::ranges::count_if(ZoomSceneManager::Instance()->LockList(), onShow));
}

}  // namespace quintrel
