// Content that a broken or hostile server could publish. Each case is the genuine content with one thing
// changed, and the game starts on it in the room, shows the room and opens the map, as a player would.
// The figures say what that cost the process at its peak, and how long its longest frame lasted.
#pragma once

#include "DataPacker/ContentTree.h"
#include "Meter.h"

namespace quintrel {

struct HostileFigures {
    double PeakMegabytes = 0;
    double WorstFrame = 0;
    /// Whether the room was built, and whether the map was shown with both of its standing pictures.
    bool RoomBuilt = false;
    bool MapPictures = false;
};

struct HostileCase {
    std::string Name;
    /// Changes the genuine bundles.
    std::function<void(std::vector<ContentBundle>&)> Alter;
};

/// The first is the genuine content, which the others are compared with.
std::vector<HostileCase> HostileCases();

/// The content server's tree below `base`, the folder that ends in "Quintrel". Making the pictures of
/// some cases takes much memory, so this runs in a process other than the one measured.
void WriteHostileTree(const HostileCase& content, const std::filesystem::path& base);
void PlayHostile(const std::filesystem::path& base, Meter& meter, HostileFigures& figures);

}  // namespace quintrel
