// What the packer and the game agree on about rooms: their scenes, lock files, pictures and tables, and
// how much of each the game takes from a server. See docs/rooms.md.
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
/// Of any place, time, rate or size in a scene or a lock file, either way from 0: the drawing is
/// 1440 x 2400.
inline constexpr double kMaxNumber = 10000;

/// What all the pages of a room's atlases may hold once decoded, their coarser levels included, by the
/// sizes that the atlases declare: half of what the renderer keeps of pictures, so that a room fits
/// beside the interface and the board. A room of ours takes some 30 MB.
inline constexpr std::size_t kMaxPictureBytes = RenderSettings{}.TextureBudgetBytes / 2;
/// Of a picture that a bundle holds by itself: one that the map shows, a room's or one of the two that stand
/// in for rooms, which a cell shows at 800 x 520. Ours are 800 x 520 at most.
inline constexpr int kMaxMapPicturePixels = 1024 * 1024;

// What an entry of a bundle may hold, by what the game needs of it. Each is far above what our own
// content takes, and far below what would cost the game its memory or a frame: parsed, JSON and CSV
// can take some thirty times their length. An entry beyond its bound is not read at all.

/// A room's scene, as JSON. Ours take up to 13 KB.
inline constexpr std::size_t kMaxSceneBytes = std::size_t{256} << 10;
/// The index of a room's atlas, as JSON. Ours take up to 2.2 KB; a room of the most objects, each with a
/// sprite of its own, would take some 80 KB.
inline constexpr std::size_t kMaxAtlasIndexBytes = std::size_t{128} << 10;
/// A picture as its PNG: a page of a room's atlas, or a picture of the map. Ours take up to 950 KB; a room's
/// pages together hold no more than kMaxPictureBytes once decoded.
inline constexpr std::size_t kMaxPngBytes = std::size_t{8} << 20;
/// A lock file, as it is stored. Ours take 1.5 KB; 32 items that each name a few effects take under 16 KB.
inline constexpr std::size_t kMaxLockFileBytes = std::size_t{64} << 10;
/// A table, as it is stored: the rooms, or their texts. Ours take 152 bytes and 62 KB, the texts some 10 KB
/// a room, so that those of kMaxRooms take about 1 MB.
inline constexpr std::size_t kMaxTableBytes = std::size_t{2} << 20;

/// The ending of a lock file's name, after the room's.
inline constexpr std::string_view kLockFileEnding = "_lock.txt";
/// Of all the entries of a lock file, its items and those that name the bare room's effects. Ours have 13.
inline constexpr int kMaxLockEntries = 64;
/// Of the effects that a lock file names in all, for the bare room and for its items. Ours name up to 6.
inline constexpr int kMaxEffectNames = 256;

/// Of the rooms of the table, each a row. Ours has 6; at a room a month, 100 last for eight years.
inline constexpr int kMaxRooms = 100;
/// Of the rows of the rooms' texts: each room has a hundred ids of its own (see RoomTextId). Ours have 32.
inline constexpr int kMaxRoomTexts = kMaxRooms * 100;
/// Of the cells of a row of either table, which are read one by one. The texts have the most: 24, a
/// marker, the id and 22 languages.
inline constexpr int kMaxTableCells = 32;

}  // namespace quintrel::RoomFormat
