// Random numbers that are the same with every compiler, which the standard distributions are not.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Levels/Scramble.h"

namespace quintrel {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : mState(Scramble(seed)) {}

    /// From 0 to `count` - 1.
    int Below(std::size_t count) { return static_cast<int>(Scramble(++mState) % count); }

    template <class T>
    T Pick(const std::vector<T>& items) {
        return items[Below(items.size())];
    }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t left = items.size(); left > 1; --left)
            std::swap(items[left - 1], items[Below(left)]);
    }

private:
    std::uint64_t mState;
};

}  // namespace quintrel
