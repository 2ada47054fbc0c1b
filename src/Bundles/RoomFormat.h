// What the packer and the game agree on about a room's scene and lock file. See docs/rooms.md.
#pragma once

#include <array>
#include <string_view>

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

}  // namespace quintrel::RoomFormat
