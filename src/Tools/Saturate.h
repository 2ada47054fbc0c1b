// Arithmetic on numbers that come from a save or a cheat, and so may lie at the ends of their range.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quintrel {

/// The nearest int.
constexpr int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

constexpr int SaturatingSubtract(int a, int b) {
    return Saturate(std::int64_t{a} - b);
}

}  // namespace quintrel
