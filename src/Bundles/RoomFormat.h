// What the packer and the game agree on about a room's scene and lock file. See docs/rooms.md.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "Engine/Graphics/RenderSettings.h"

namespace quintrel::RoomFormat {

// The "type" of an entry of a lock file
inline constexpr int kLockItem = 0;
inline constexpr int kSceneEffects = 1;

/// Each has one bit of UserData::RoomLock.
inline constexpr int kMaxLockItems = 32;
/// The effects that "fx_index" chooses from.
inline constexpr int kShimmerCount = 4;

/// Of the drawing, to one unit of the scene.
inline constexpr float kPixelsPerUnit = 100;
/// The clip that an open item loops.
inline constexpr const char* kIdle = "Idle";
/// What a track of a clip can change.
inline constexpr std::array<std::string_view, 7> kProperties{"x",      "y",        "scale", "scaleX",
                                                             "scaleY", "rotation", "alpha"};
/// Of one track.
inline constexpr int kMaxKeys = 256;

/// What all the pages of a room's atlases may hold once decoded, their coarser levels included, by the
/// sizes that the atlases declare: half of what the renderer keeps of pictures, so that a room fits
/// beside the interface and the board. A room of ours takes some 30 MB.
inline constexpr std::size_t kMaxPictureBytes = RenderSettings{}.TextureBudgetBytes / 2;
/// Of a room's picture on the map, which a cell shows at 800 x 520.
inline constexpr int kMaxMapPicturePixels = 1024 * 1024;

}  // namespace quintrel::RoomFormat
