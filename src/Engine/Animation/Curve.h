// How a value runs over time: keys joined by cubic segments, or one of the named easings.
#pragma once

#include <initializer_list>
#include <vector>

#include "Engine/Core/Types.h"

namespace quintrel {

enum class Easing {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
};

/// Before its first key and after its last a curve stays level. It need not end at 1.
class Curve {
public:
    struct Key {
        float Time = 0, Value = 0;
        float InSlope = 0, OutSlope = 0;
    };

    /// Runs from (0, 0) to (1, 1). Out-quad is also what a curve is when nobody sets it.
    Curve(Easing easing = Easing::OutQuad) : mEasing(easing) {}
    explicit Curve(std::vector<Key> keys) : mKeys(std::move(keys)) {}

    /// Through the (time, value) points in rising time, level at both ends and at every peak and dip.
    static Curve Smooth(const std::vector<Vec2>& points);
    /// Through the (time, value) points in straight lines.
    static Curve Linear(const std::vector<Vec2>& points);

    float Evaluate(float time) const;
    float EndTime() const { return mKeys.empty() ? 1 : mKeys.back().Time; }
    /// Empty for a named easing.
    std::vector<Key>& Keys() { return mKeys; }

private:
    Easing mEasing = Easing::Linear;
    std::vector<Key> mKeys;
};

}  // namespace quintrel
