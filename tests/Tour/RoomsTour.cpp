/*
 * Takes pictures of the rooms: first the tutorial and the map, then each room bare, with its story
 * and furnished. The second test goes forward through the rooms to furnish them and then back
 * through the map.
 */
#include <gtest/gtest.h>

#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "Support/PlayerRooms.h"

namespace quintrel {
namespace {

TEST(Tour, RoomsTutorialAndMap) {
    Save save = SaveInRoom(1, 0);
    save["RoomTutorial"] = 0;
    Player player(save);
    EnterRooms(player).Wait(2.5f).Shot("room-tip").Tap("Skip").Wait(2.5f).Shot("room-tip-gift");
    ReadTips(player)
        .Wait(0.3f)
        .Shot("room-tip-unlock")
        .Tap("Lock 2/Open")
        .Wait(1.6f)
        .Shot("room-opening")
        .Wait(4);
    ReadTips(player).Tap("RoomPanel/Video").Wait(4).Shot("room-cool-down");
    player.Tap("Map").Wait(0.5f).Shot("room-map").Tap("Help").Wait(1.5f).Shot("room-help").Tap("Got it");
}

TEST(Tour, RoomsBareAndFurnished) {
    Player player(SaveInRoom(1, 0));
    EnterRooms(player);
    for (int room = 1; room <= DataManager::GetRoomThemeDataCount(); ++room) {
        if (room > 1) ReadTips(player);
        player.Shot(fmt::format("room-{}-bare", room));
        // Furnishing needs fragments, so the store is filled first and then set to a small fixed
        // number for the pictures that follow.
        UserData::RoomFragment.Set(200);
        FurnishRoom(player).Wait(4).Shot(fmt::format("room-{}-story", room));
        UserData::RoomFragment.Set(2);
        ReadTips(player).Tap("RewardPanel/Claim").WaitFor("AreaPanel");
        if (room == 1) player.Wait(3.6f).Shot("room-map-unlocking");
    }
    player.Wait(2.5f).Shot("room-map-finished");

    // From the last room back to the first, each as the map shows it.
    for (int room = DataManager::GetRoomThemeDataCount(); room >= 1; --room) {
        // The cells run against the room numbers: with 5 rooms, room 5 is cell 1 and room 1 is
        // cell 5.
        const std::string view =
            fmt::format("Room Cell {}/View", DataManager::GetRoomThemeDataCount() + 1 - room);
        // The map is scrolled a step at a time until the cell can be tapped. The limit of 40 keeps
        // a cell that never appears from hanging the test.
        for (int turns = 0; turns < 40 && !player.CanTap(view); ++turns) {
            player.Wheel(Vec2(App().ScreenSize()) / 2.0f, 1);
            player.Wait(0.5f);
        }
        player.Tap(view).WaitUntilGone("AreaPanel").Wait(3).Shot(fmt::format("room-{}-furnished", room));
        player.Tap("RoomPanel/Close").Wait(0.5f);
    }
}

}  // namespace
}  // namespace quintrel
