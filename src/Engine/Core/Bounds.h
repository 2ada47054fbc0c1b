// Where numbers from outside become values. A side, a count or a length that a file, a bundle or a
// server gives is checked against a limit of its own before anything multiplies, allocates or keeps it,
// and sizes made of such numbers are worked out in SaturatingSize, which cannot wrap round.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace quintrel {

/// A count of bytes or pixels made of numbers from outside. A product or a sum that passes what 64 bits
/// hold stays at the largest value, and a negative factor counts as that too, so that a size can only
/// ever fail a limit that it should fail, and never wrap round to pass one.
class SaturatingSize {
public:
    static constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();

    constexpr SaturatingSize() = default;

    /// The product of the factors.
    template <std::integral... Factors>
    static constexpr SaturatingSize Of(Factors... factors) {
        SaturatingSize product{1};
        ((product = product * factors), ...);
        return product;
    }

    template <std::integral Factor>
    constexpr SaturatingSize operator*(Factor factor) const {
        if constexpr (std::signed_integral<Factor>) {
            if (factor < 0) return SaturatingSize{kMost};
        }
        std::uint64_t product = 0;
        return SaturatingSize{__builtin_mul_overflow(mValue, factor, &product) ? kMost : product};
    }

    constexpr SaturatingSize operator+(SaturatingSize other) const {
        std::uint64_t sum = 0;
        return SaturatingSize{__builtin_add_overflow(mValue, other.mValue, &sum) ? kMost : sum};
    }

    constexpr SaturatingSize& operator+=(SaturatingSize other) { return *this = *this + other; }

    /// A size that has passed what 64 bits hold stays there.
    constexpr SaturatingSize operator/(std::uint64_t divisor) const {
        return SaturatingSize{mValue == kMost ? kMost : mValue / divisor};
    }

    constexpr bool IsWithin(std::uint64_t limit) const { return mValue <= limit; }
    constexpr std::uint64_t Value() const { return mValue; }

private:
    constexpr explicit SaturatingSize(std::uint64_t value) : mValue(value) {}

    std::uint64_t mValue = 0;
};

}  // namespace quintrel
