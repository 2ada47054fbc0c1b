// A room's lock file: what can be opened in it, for how much, and which effects play. See docs/rooms.md.
#pragma once

#include <limits>

#include "Engine/Core/Types.h"
#include "Engine/Services/Json.h"

namespace quintrel {

struct LockFile {
    /// Any count of fragments that a save can hold. A price beyond the player's simply stays out of reach.
    static constexpr int kMaxPrice = std::numeric_limits<int>::max();

    struct Item {
        std::string Name;
        int LockValue = 0;
        Vec2 LockPosition{0};
        int FxIndex = 0;
        std::vector<std::string> FxNames;
    };

    /// From the stored form, enciphered JSON in Base64. A text beyond RoomFormat::kMaxLockFileBytes is
    /// refused before it is deciphered.
    static Result<LockFile> Parse(std::string_view stored);
    /// Fails on a malformed entry, on more items than a save has bits for, and on more entries or effect
    /// names than RoomFormat allows, which are counted before they are read.
    static Result<LockFile> Read(const Json& json);

    std::vector<Item> Items;
    std::vector<std::string> SceneFxNames;
};

// The shown room's items, as they are saved.

bool IsLockOpen(int index);
void OpenLock(int index);

}  // namespace quintrel
