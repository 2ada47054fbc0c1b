// The registry of level layouts and data tables. Built-in data is read on first use and kept; a lookup
// answers null for an id that is unknown.
#pragma once

#include "Data/LevelData.h"
#include "Data/LevelDifficultyData.h"
#include "Data/LocalizationData.h"
#include "Data/LocalizationResourceData.h"
#include "Data/RoomThemeData.h"
#include "Data/SkinData.h"
#include "Data/Table.h"
#include "Engine/Services/Json.h"
#include "Rooms/LockFile.h"

namespace quintrel::DataManager {

// Levels. A number beyond the end of its set wraps round.

/// Reads the level map, once.
void InitData();
LevelDataPtr GetLevelDataById(int ID);
LevelDataPtr GetSpecialLevelDataById(int ID);
LevelDataPtr GetKeyLockLevelDataById(int ID);
/// Forgets the normal levels read so far.
void ClearLevelTable();
/// The host changed its A/B variant; that only counts while the game manager holds a level.
void OnVersionChanged(bool hasCurrentLevel);
const LevelDifficultyData* GetLevelDifficultyDataByID(int stage);

// Skins

using SkinList = std::vector<const SkinData*>;

const SkinData* GetSkinDataById(int skinId);
/// In shop order: level skins, video skins, coin skins.
const SkinList& GetTubeSkinDataList();
const SkinList& GetThemeSkinDataList();
const SkinList& GetBallSkinDataList();
SkinList FindTypeList(const Table<SkinData>& table, int type);
/// The level and video skins by level, from two before the next to unlock; empty when there is no next.
SkinList GetLevelLockSkinDataList();
/// The coin skins that the player lacks, cheapest first.
SkinList GetCoinLockSkinDataList();

// Texts and languages

const Table<LocalizationData>& InitLocalizationData();
const Table<LocalizationResourceData>& InitLocalizationResourceData();
const LocalizationData* GetLocalizationData(int key);
/// English, with a warning, for a language that has no valid row.
LocalizationType GetlocalizationID(LocalizationType type);
const LocalizationResourceData* GetLocalizationResourceData(LocalizationType type);
/// Adds the texts of a downloaded table whose ids are new.
void InitLanguageData(std::string_view fileObject, const Action& callback = {});

// Rooms

/// Replaces the table of rooms by a downloaded one: rows handed out before are gone. A table that names
/// more rooms than RoomFormat::kMaxRooms, or a room outside 1 to that, is refused as one that cannot be
/// read is, and leaves no rooms. The callback hears whether the new table could be read.
void InitRoomData(std::string_view roomDataObject, const std::function<void(bool)>& callback = {});
const RoomThemeData* GetRoomThemeDataById(int Id);
int GetRoomThemeDataCount();
/// A room's lock file is kept once, for every row that names the room, and the first one read stays.
/// A room that the table lacks keeps none.
void LoadRoomThemeLockData(int themeID, LockFile locks);
const LockFile* GetRoomThemeLockDataById(int themeID);

}  // namespace quintrel::DataManager
