// What hostile content costs the game: it starts on each case in the room, shows the room and opens
// the map, as a player would, and the figures say what that cost the process at its peak and how long
// its longest frame lasted.
#pragma once

#include "Meter.h"
#include "Support/HostileContent.h"

namespace quintrel {

struct HostileFigures {
    double PeakMegabytes = 0;
    double WorstFrame = 0;
    /// Whether the room was built, and whether the map was shown with both of its standing pictures.
    bool RoomBuilt = false;
    bool MapPictures = false;
};

/// On the tree below `base`, which WriteHostileTree wrote.
void PlayHostile(const std::filesystem::path& base, Meter& meter, HostileFigures& figures);

}  // namespace quintrel
