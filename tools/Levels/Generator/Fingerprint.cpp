#include "Levels/Generator/Fingerprint.h"

#include <array>

#include "Levels/Scramble.h"

namespace quintrel {

// Colours start nameless. Each round describes a tube by its colours' names in order, and renames a
// colour after the tubes and depths where it lies. Sums make both blind to order.
std::uint64_t Fingerprint(const Puzzle& puzzle) {
    constexpr int kRounds = 4;
    using Names = std::array<std::uint64_t, Puzzle::kColors + 1>;
    Names names{};
    std::uint64_t print = 0;
    for (int round = 0; round < kRounds; ++round) {
        Names renamed{};
        for (const auto& tube : puzzle.Tubes) {
            std::uint64_t description = 0;
            for (const int color : tube) description = Scramble(description + names[color] + (color == 0));
            print += description;
            for (const int color : tube) renamed[color] += description = Scramble(description);
        }
        names = renamed;
    }
    return print;
}

}  // namespace quintrel
