// Builds a downloaded room. A room is data and never code: a tree of sprites, animator clips and particle
// effects, as docs/rooms.md describes it.
#pragma once

#include "Bundles/BundleAsset.h"
#include "Engine/Core/Node.h"

namespace quintrel {

/// Adds the tree below `parent`. A tree that is malformed, too deep or too large fails, and leaves nothing
/// that is active or outlives the frame.
Result<Node*> BuildRoomTree(const SceneTemplate& recipe, Node& parent);

}  // namespace quintrel
