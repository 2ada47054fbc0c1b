#include "Rooms/LockFile.h"

#include <cmath>

#include "Bundles/RoomFormat.h"
#include "Data/UserData.h"
#include "Tools/DataTool.h"

namespace quintrel {
namespace {

using Names = std::vector<std::string>;

/// A number that no int holds stays as impossible as it was: below 0, or the dearest price there is,
/// which no count of fragments reaches.
int Bounded(double number) {
    return static_cast<int>(std::clamp<double>(number, -1, LockFile::kMaxPrice));
}

/// Names of effects, counted against what is left of the file's allowance before any is read.
Names NamesAt(const Json& list, int& allowance) {
    if (list.is_array() && Count(list) > allowance) throw std::length_error("it names too many effects");
    allowance -= Count(list);
    return list.get<Names>();
}

/// A place on the screen, which is far smaller than what a float holds.
float PlaceAt(const Json& entry, const char* key) {
    const double place = entry.at(key).get<double>();
    if (!(std::abs(place) <= RoomFormat::kMaxNumber)) throw std::out_of_range("a button lies off the screen");
    return static_cast<float>(place);
}

LockFile::Item ReadItem(const Json& entry, int& effectAllowance) {
    const int fxIndex = Bounded(entry.value("fx_index", 0.0));
    return {.Name = entry.at("name"),
            .LockValue = Bounded(entry.at("lock_value").get<double>()),
            .LockPosition = {PlaceAt(entry, "x"), PlaceAt(entry, "y")},
            .FxIndex = fxIndex >= 0 && fxIndex < RoomFormat::kShimmerCount ? fxIndex : 0,
            .FxNames =
                entry.contains("fx_name_list") ? NamesAt(entry["fx_name_list"], effectAllowance) : Names{}};
}

int BitOf(int index) {
    return index >= 0 && index < RoomFormat::kMaxLockItems ? static_cast<int>(1u << index) : 0;
}

}  // namespace

Result<LockFile> LockFile::Parse(std::string_view stored) {
    if (stored.size() > RoomFormat::kMaxLockFileBytes)
        return Fail("it has {} bytes, more than {}", stored.size(), RoomFormat::kMaxLockFileBytes);
    const Result<std::string> plain = DataTool::Decrypt(stored);
    const Result<Json> json =
        plain ? ParseJson(*plain, RoomFormat::kMaxLockFileBytes) : Failure{plain.Error()};
    return json ? Read(*json) : Failure{json.Error()};
}

Result<LockFile> LockFile::Read(const Json& json) {
    if (!json.is_array()) return Fail("it is no list");
    if (Count(json) > RoomFormat::kMaxLockEntries)
        return Fail("it has {} entries, more than {}", Count(json), RoomFormat::kMaxLockEntries);
    LockFile file;
    int effectAllowance = RoomFormat::kMaxEffectNames;
    try {
        for (const Json& entry : json) {
            if (!entry.contains("type")) continue;
            if (entry["type"] == RoomFormat::kLockItem)
                file.Items.push_back(ReadItem(entry, effectAllowance));
            if (entry["type"] != RoomFormat::kSceneEffects) continue;
            std::ranges::move(NamesAt(entry.at("name"), effectAllowance),
                              std::back_inserter(file.SceneFxNames));
        }
    } catch (const Json::exception& error) {
        return Failure{error.what()};
    } catch (const std::logic_error& error) {
        // A count or a place beyond its bound.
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
