#include "Rooms/LockFile.h"

#include "Bundles/RoomFormat.h"
#include "Data/UserData.h"

namespace quintrel {
namespace {

using Names = std::vector<std::string>;

/// A number that no int holds stays as impossible as it was: below 0, or the dearest price there is,
/// which no count of fragments reaches.
int Bounded(double number) {
    return static_cast<int>(std::clamp<double>(number, -1, LockFile::kMaxPrice));
}

LockFile::Item ReadItem(const Json& entry) {
    const int fxIndex = Bounded(entry.value("fx_index", 0.0));
    return {.Name = entry.at("name"),
            .LockValue = Bounded(entry.at("lock_value").get<double>()),
            .LockPosition = {entry.at("x").get<float>(), entry.at("y").get<float>()},
            .FxIndex = fxIndex >= 0 && fxIndex < RoomFormat::kShimmerCount ? fxIndex : 0,
            .FxNames = entry.value("fx_name_list", Names{})};
}

int BitOf(int index) {
    return index >= 0 && index < RoomFormat::kMaxLockItems ? static_cast<int>(1u << index) : 0;
}

}  // namespace

Result<LockFile> LockFile::Read(const Json& json) {
    if (!json.is_array()) return Fail("it is no list");
    LockFile file;
    try {
        for (const Json& entry : json) {
            if (!entry.contains("type")) continue;
            if (entry["type"] == RoomFormat::kLockItem) file.Items.push_back(ReadItem(entry));
            if (entry["type"] != RoomFormat::kSceneEffects) continue;
            std::ranges::move(entry.at("name").get<Names>(), std::back_inserter(file.SceneFxNames));
        }
    } catch (const Json::exception& error) {
        return Failure{error.what()};
    }
    if (Count(file.Items) > RoomFormat::kMaxLockItems) return Fail("it has too many lock items");
    for (const Item& item : file.Items) {
        if (item.LockValue < 0) return Fail("{} has an impossible price", item.Name);
    }
    return file;
}

bool IsLockOpen(int index) {
    return (UserData::RoomLock() & BitOf(index)) != 0;
}

void OpenLock(int index) {
    UserData::RoomLock.Set(UserData::RoomLock() | BitOf(index));
}

}  // namespace quintrel
