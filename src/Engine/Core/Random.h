// Seeded chance. The same seed gives the same numbers with every compiler.
#pragma once

#include <cstdint>
#include <random>
#include <utility>

#include "Engine/Core/Types.h"

namespace quintrel {

class Random {
public:
    explicit Random(std::uint64_t seed) : mEngine(seed) {}

    std::uint64_t Bits() { return mEngine(); }
    /// From 0 up to but not including 1.
    float Value();
    /// From `low` up to but not including `high`; `low` when there is nothing between them.
    int Range(int low, int high);
    float Range(float low, float high) { return Lerp(low, high, Value()); }
    glm::vec3 OnUnitSphere();

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (int i = Count(items) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    // The standard fixes this engine's output, though not that of its distributions.
    std::mt19937_64 mEngine;
};

}  // namespace quintrel
