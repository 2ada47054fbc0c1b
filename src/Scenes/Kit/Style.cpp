/*
 * Maps each button face to its dark tone and builds the shared curves.
 */
#include "Scenes/Kit/Style.h"

#include <array>

namespace quintrel::kit {

Color EdgeOf(Face face) {
    // Must follow the order of Face, whose value is the index: Amber, 1, gives 0xB65E06.
    constexpr std::array kEdges{0x1C7A2Bu, 0xB65E06u, 0x1A55B8u, 0x3A2BA0u, 0x9E1830u, 0x55536Bu};
    return Color::Hex(kEdges[static_cast<std::size_t>(face)]);
}

Curve PopCurve() {
    return Curve({{0, 0, 0, 4.5f}, {0.45f, 1.2f}, {0.75f, 0.96f}, {1, 1}});
}

Curve ThereAndBackCurve() {
    return Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
}

}  // namespace quintrel::kit
