// What a player does in the rooms, by real taps.
#pragma once

#include "Support/Player.h"

namespace quintrel {

/// Decorating that room, past its introduction, with those items open.
Save SaveInRoom(int roomID, int fragments, int openBits = 0);
/// From the home screen, until the room takes taps or tells its story.
Player& EnterRooms(Player& player);
/// Taps through the messages until they end, or wait for the player to open an item.
Player& ReadTips(Player& player);
/// Waits until the room takes taps again, or tells its story.
Player& OpenItem(Player& player, int index);
/// Opens every item that is still closed, up to the room's closing story.
Player& FurnishRoom(Player& player);
/// The name of the room that is built.
std::string BuiltRoom();
/// How many of its items can be seen.
int ItemsOnShow();

}  // namespace quintrel
