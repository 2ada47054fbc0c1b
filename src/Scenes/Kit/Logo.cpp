/*
 * Looks up sprites in the logo's atlas and builds the group of three tubes over a soft glow.
 */
#include "Scenes/Kit/Logo.h"

namespace quintrel::kit {

Sprite LogoArt(std::string_view name) {
    return Art(name, kLogoAtlas);
}

std::array<Node*, 3> LogoTubes(Node& parent) {
    Node& group = parent.AddChild("Tubes", {0, 30});
    Picture(group, LogoArt("glow"), kCentre, {900, 900})->Tint = Color::Hex(0xFFD9A0, 0.3f);
    std::array<Node*, 3> tubes{};
    for (int i = 0; i < Count(tubes); ++i) {
        // Runs -1, 0, 1: the outer tubes stand 220 out, 10 lower and turned by 11 degrees.
        const auto side = static_cast<float>(i - 1);
        tubes[i] = &Picture(group, LogoArt(fmt::format("logo_tube_{}", i)), {side * 220, -10 * side * side})
                        ->GetNode();
        tubes[i]->Rotation = side * -11;
    }
    return tubes;
}

}  // namespace quintrel::kit
