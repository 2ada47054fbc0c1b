// Short cuts to the screens that follow a win.
#pragma once

#include "Support/Player.h"
#include "UI/UIFinishPanel.h"

namespace quintrel {

/// About to play that level, with so many levels in the coin box, and past every first-time dialog.
Save SaveAtLevel(int stage, int coinCollectInfo = 0);
/// Ends the level on the board as a win does, without playing it, and opens that level-end screen: the
/// plain one by default.
Player& WinAtOnce(Player& player, UIFinishPanel* panel = nullptr);
/// The same for the daily level that makes `day` won days in January 2026.
Player& WinDayOfMonth(Player& player, int day);
/// Opens the room box, having paid for it as the room screen does.
Player& OpenRoomBox(Player& player);

}  // namespace quintrel
