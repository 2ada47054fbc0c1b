// The commands that pack assets/rooms. Each fills the folder of its output with bundles, in the form that
// ReadBundleFolder takes, and writes the output last.
#pragma once

#include "Packer/Command.h"

namespace quintrel {

/// From a room.json to the lock file, with the room's scene and map picture beside it.
Status PackRoom(PackJob& job);

/// From the table of rooms and then the particle sprites to the stored table, with the atlas of those
/// sprites and the map's two standing pictures beside it.
Status PackSharedRoomContent(PackJob& job);

/// From a room.json to one PNG for the artist: bare with its buttons on the left, furnished on the right.
Status PreviewRoom(PackJob& job);

}  // namespace quintrel
