// The balls of one tube, packed four bits a ball so that a search can copy and judge millions of them.
#pragma once

#include <bit>
#include <cstdint>

#include "Levels/Scramble.h"

namespace quintrel {

class BallStack {
public:
    struct Ball {
        int Color = 0;
        /// The key-lock pair, counted from 1, whose key or lock this ball is; 0 for a plain ball.
        int Pair = 0;
        bool Lock = false;
        bool Hidden = false;
    };

    BallStack() = default;
    explicit BallStack(int capacity) : mCapacity(capacity) {}

    int Size() const { return mSize; }
    int Free() const { return mCapacity - mSize; }
    bool Empty() const { return mSize == 0; }

    /// The ball at a height; the bottom one is at 0.
    Ball At(int height) const {
        const int flags = Digit(mFlags, height);
        return {Digit(mColors, height), Digit(mPairs, height), (flags & kLock) != 0, (flags & kHidden) != 0};
    }

    Ball Top() const { return Empty() ? Ball{} : At(mSize - 1); }

    void Push(const Ball& ball) { Set(mSize++, ball); }

    Ball Pop() {
        const Ball ball = Top();
        Set(--mSize, {});
        return ball;
    }

    void Set(int height, const Ball& ball) {
        SetDigit(mColors, height, ball.Color);
        SetDigit(mPairs, height, ball.Pair);
        SetDigit(mFlags, height, (ball.Lock ? kLock : 0) | (ball.Hidden ? kHidden : 0));
    }

    /// Uncovers the balls from a height upwards.
    void RevealFrom(int height) { mFlags &= ~(kOnes * kHidden & ~Below(height)); }

    /// How many balls of one colour lie on top, whatever covers or locks them.
    int ColorRun() const { return BallsAbove(ColorChanges()); }
    /// How many balls a tap picks up: the top colour down to the first hidden ball or lock.
    int MovableRun() const { return BallsAbove(ColorChanges() | mFlags); }

    /// How many moves it takes to lift off everything above the bottom run of one colour.
    int MovesToClear() const {
        const Digits changes = ColorChanges();
        if (changes == 0) return 0;
        const Digits hiddenAbove = mFlags & kOnes * kHidden & ~Below(std::countr_zero(changes) / kBits + 1);
        return CountOnes(changes | hiddenAbove);
    }

    bool HasKeyOrLock() const { return mPairs != 0; }

    std::uint64_t Hash() const {
        return Scramble(mColors + Scramble(mFlags + Spread(mPairs)) * (2 * mCapacity + 1));
    }

private:
    /// One four-bit digit for each ball, the bottom ball lowest.
    using Digits = std::uint64_t;

    static constexpr int kBits = 4;
    static constexpr Digits kDigit = 0xF;
    static constexpr Digits kOnes = 0x1111111111111111;
    static constexpr int kHidden = 1;
    static constexpr int kLock = 2;

    static int Digit(Digits digits, int height) {
        return static_cast<int>(digits >> (height * kBits) & kDigit);
    }

    static void SetDigit(Digits& digits, int height, int value) {
        digits = (digits & ~(kDigit << (height * kBits))) | static_cast<Digits>(value) << (height * kBits);
    }

    static Digits Below(int height) { return (Digits{1} << (height * kBits)) - 1; }
    /// Sums digits that are each 0 or 1: the product gathers them in its highest digit.
    static int CountOnes(Digits digits) { return static_cast<int>(digits * kOnes >> (64 - kBits)); }
    static std::uint64_t Spread(Digits digits) { return digits == 0 ? 0 : Scramble(digits); }

    /// A 1 for every ball that lies under a ball of another colour.
    Digits ColorChanges() const {
        if (Empty()) return 0;
        Digits differ = mColors ^ mColors >> kBits;
        differ |= differ >> 2;
        return (differ | differ >> 1) & kOnes & Below(mSize - 1);
    }

    /// How many balls lie above the highest one whose digit is not 0.
    int BallsAbove(Digits marks) const {
        return mSize - (static_cast<int>(std::bit_width(marks)) + kBits - 1) / kBits;
    }

    Digits mColors = 0;
    Digits mPairs = 0;
    Digits mFlags = 0;
    int mSize = 0;
    int mCapacity = 0;
};

}  // namespace quintrel
