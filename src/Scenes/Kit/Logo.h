// The game's emblem, which the loading and home screens show in the same place. Its atlas also holds
// copies of the few interface pictures that the loading screen shows, so that the first frame of the
// game decodes only that atlas and the backdrop.
#pragma once

#include "Scenes/Kit/Kit.h"

namespace quintrel::kit {

constexpr std::string_view kLogoAtlas = "Atlas/LogoAtlas";

Sprite LogoArt(std::string_view name);
/// Three filled tubes in a glow; answers their nodes from left to right.
std::array<Node*, 3> LogoTubes(Node& parent);

}  // namespace quintrel::kit
