// The game's emblem, which the loading and home screens show in the same place.
#pragma once

#include "Scenes/Kit/Kit.h"

namespace quintrel::kit {

Sprite LogoArt(std::string_view name);
/// Three filled tubes in a glow; answers their nodes from left to right.
std::array<Node*, 3> LogoTubes(Node& parent);

}  // namespace quintrel::kit
