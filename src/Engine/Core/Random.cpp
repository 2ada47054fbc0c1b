/*
 * Turns the engine's raw bits into floats, integers and directions by its own arithmetic.
 */
#include "Engine/Core/Random.h"

#include <cmath>
#include <numbers>

namespace quintrel {

float Random::Value() {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so the largest result stays just below 1; more bits could
    // round up to it.
    return static_cast<float>(Bits() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % span));
}

glm::vec3 Random::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even z spreads the directions
    // evenly.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * std::numbers::pi_v<float>);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

}  // namespace quintrel
