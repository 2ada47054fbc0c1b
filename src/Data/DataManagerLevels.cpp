// The level store of DataManager.
#include "Data/DataManager.h"
#include "Data/LevelFile.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Resources.h"
#include "Platform/HostCall.h"

namespace quintrel::DataManager {

namespace {

// Inclusive: level 500 can still come from the variant B set, while 501 is read from the normal
// set whatever the host says.
constexpr int kLastVariantBLevel = 500;

using LevelCache = std::map<int, LevelDataPtr>;

/// What is missing or damaged is logged, and reads as empty.
template <class T, class Decoder>
T ReadResource(std::string_view path, Decoder decode) {
    // A missing file takes the same path as one that fails to decode: one log line and an empty
    // value.
    const auto bytes = App().GetResources().LoadBytes(path);
    Result<T> decoded = bytes ? decode(*bytes) : Fail("it is missing");
    if (decoded) return std::move(*decoded);
    LogError("Cannot read {}: {}", path, decoded.Error());
    return {};
}

LevelMap InitLevelMap() {
    return ReadResource<LevelMap>(LevelMap::kResource, LevelMap::Decode);
}

struct LevelStore {
    LevelMap Map = InitLevelMap();
    /// Shared by both variants of the normal levels.
    LevelCache Normal;
    LevelCache Special;
    LevelCache KeyLock;
};

LevelStore& Levels() {
    return App().State<LevelStore>();
}

void LoadLevelFile(LevelSet set, LevelRange range, LevelCache& cache) {
    auto levels = ReadResource<std::vector<LevelData>>(
        LevelMap::FileResource(set, range), [set](ByteView bytes) { return LevelFile::Decode(bytes, set); });
    for (LevelData& level : levels) {
        // Taken before the level is moved into its shared pointer.
        const int levelID = level.LevelID;
        // A level already in the cache is kept, so a repeated id does not replace it.
        cache.emplace(levelID, std::make_shared<const LevelData>(std::move(level)));
    }
}

LevelDataPtr LoadLevelData(int levelID, LevelSet set, LevelCache& cache) {
    const LevelMap& map = Levels().Map;
    // Wrapping comes first, so numbers that wrap to the same level share one cache entry.
    levelID = map.Wrap(levelID, set);
    if (!cache.contains(levelID)) {
        // Loads every level of the file, so its neighbours are then found in the cache. A file
        // that failed adds nothing and is tried again at the next request.
        if (const auto range = map.TrySearchLevelFile(levelID, set)) LoadLevelFile(set, *range, cache);
    }
    const auto found = cache.find(levelID);
    return found == cache.end() ? nullptr : found->second;
}

}  // namespace

void InitData() {
    Levels();
}

LevelDataPtr GetLevelDataById(int ID) {
    const bool variantB = ID <= kLastVariantBLevel && HostCall::IsVersionB();
    return LoadLevelData(ID, variantB ? kVariantBSet : kNormalSet, Levels().Normal);
}

LevelDataPtr GetSpecialLevelDataById(int ID) {
    return LoadLevelData(ID, kSpecialSet, Levels().Special);
}

LevelDataPtr GetKeyLockLevelDataById(int ID) {
    return LoadLevelData(ID, kKeyLockSet, Levels().KeyLock);
}

void ClearLevelTable() {
    // Callers that still hold a level keep it alive through their shared pointer. Clearing is
    // needed on a variant change because cached levels are returned without checking which set
    // they came from.
    Levels().Normal.clear();
}

void OnVersionChanged(bool hasCurrentLevel) {
    if (hasCurrentLevel) ClearLevelTable();
}

}  // namespace quintrel::DataManager
