// The one bit mixer behind the level tools' hashes and random numbers.
#pragma once

#include <cstdint>

namespace quintrel {

/// A one-to-one mapping in which every input bit affects every output bit (the SplitMix64 step).
constexpr std::uint64_t Scramble(std::uint64_t bits) {
    bits += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

}  // namespace quintrel
