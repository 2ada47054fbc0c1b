// Tells layouts apart that are more than each other's disguise.
#pragma once

#include <cstdint>

#include "Levels/Puzzle.h"

namespace quintrel {

/// Equal for layouts that are the same up to tube order and colour names, whatever their locks and
/// covers. Different fingerprints therefore prove different levels; two very regular layouts
/// may share one, which only costs the generator another deal.
std::uint64_t Fingerprint(const Puzzle& puzzle);

}  // namespace quintrel
