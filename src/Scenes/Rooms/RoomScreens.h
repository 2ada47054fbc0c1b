// The rooms: the stage on which one is built, the screen over it, its tips, the map and the help.
#pragma once

#include "Rooms/UIAreaPanel.h"
#include "Rooms/UIRoomHelpPanel.h"
#include "Rooms/UIRoomPanel.h"
#include "Rooms/UIRoomTipPanel.h"

namespace quintrel {

/// Outside the interface, with a camera of its own that draws first.
void BuildRoomStage(Node& scene);
UIRoomPanel* BuildRoomScreen(Node& canvas);
UIRoomTipPanel* BuildRoomTips(Node& canvas);
UIAreaPanel* BuildRoomMap(Node& canvas);
UIRoomHelpPanel* BuildRoomHelp(Node& canvas);

}  // namespace quintrel
