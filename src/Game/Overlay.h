// What may lie over a ball: a cover, a key or a lock. One code holds them all (see BallData::Mask).
#pragma once

namespace quintrel {

/// Which overlays a level has.
enum class MaskMode { None, TopVisible, CompleteVisible, KeyLock, KeyLockTopVisible };

constexpr bool HasKeyLocks(MaskMode mode) {
    return mode == MaskMode::KeyLock || mode == MaskMode::KeyLockTopVisible;
}

/// A hidden ball is revealed when it comes to the top of its tube.
constexpr bool RevealsTop(MaskMode mode) {
    return mode == MaskMode::TopVisible || mode == MaskMode::KeyLockTopVisible;
}

constexpr bool HasHiddenBalls(MaskMode mode) {
    return RevealsTop(mode) || mode == MaskMode::CompleteVisible;
}

namespace Overlay {

enum Kind { kPlain, kHidden, kKey, kLock, kHiddenKey, kHiddenLock };

inline constexpr int kPairStep = 100;

constexpr int Code(int pair, Kind kind) {
    return pair * kPairStep + kind;
}

/// Counted from 1.
constexpr int PairOf(int code) {
    return code / kPairStep;
}

constexpr Kind KindOf(int code) {
    return static_cast<Kind>(code % kPairStep);
}

constexpr bool IsKey(int code) {
    return KindOf(code) == kKey || KindOf(code) == kHiddenKey;
}

constexpr bool IsLock(int code) {
    return KindOf(code) == kLock || KindOf(code) == kHiddenLock;
}

constexpr bool IsHidden(int code) {
    return code == kHidden || KindOf(code) >= kHiddenKey;
}

constexpr int Revealed(int code) {
    return IsKey(code) ? Code(PairOf(code), kKey) : IsLock(code) ? Code(PairOf(code), kLock) : kPlain;
}

constexpr int Covered(int code) {
    return IsKey(code)    ? Code(PairOf(code), kHiddenKey)
           : IsLock(code) ? Code(PairOf(code), kHiddenLock)
                          : kHidden;
}

}  // namespace Overlay

/// The states of a gold ball. Every move costs it one.
enum GoldWear { kGoldBroken, kGoldSplit, kGoldCracked, kGoldIntact };

}  // namespace quintrel
