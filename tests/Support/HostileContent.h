// The genuine rooms with one thing changed, as a broken or hostile server could publish them: the same
// cases for the tests that check the game's bounds and for the bench that measures what they cost.
#pragma once

#include "DataPacker/ContentTree.h"

namespace quintrel {

struct HostileCase {
    std::string Name;
    /// Changes the genuine bundles.
    std::function<void(std::vector<ContentBundle>&)> Alter;
};

/// The room that every case changes, the first, in which the player is.
inline constexpr std::string_view kHostileRoom = "fireside";

/// The first is the genuine content, which the others are compared with.
std::vector<HostileCase> HostileCases();
/// Throws for a name that no case has.
const HostileCase& HostileCaseNamed(std::string_view name);

/// The content server's tree below `base`, the folder that ends in "Quintrel". Some cases make pictures
/// of 64 MB, so a measurement does this in another process.
void WriteHostileTree(const HostileCase& content, const std::filesystem::path& base);

}  // namespace quintrel
