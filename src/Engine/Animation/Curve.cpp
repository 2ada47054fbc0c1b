/*
 * Evaluates a value over time, either from a named easing or from keys with slopes. Linear and
 * Smooth both start from the straight-line slopes between points; Smooth then evens them out at
 * each key. Evaluate finds the segment around a time and joins its two keys with a cubic.
 */
#include "Engine/Animation/Curve.h"

#include <cmath>
#include <numbers>

namespace quintrel {
namespace {

float Quadratic(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float Back(float t) {
    constexpr float kPull = 1.70158f;  // Overshoots by a tenth.
    return t * t * ((kPull + 1) * t - kPull);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 0.5f + Out(in, 2 * t - 1) / 2;
}

float Ease(Easing easing, float t) {
    // The ends are answered exactly, free of rounding in the cosine, and times outside the range
    // stay level.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (easing) {
        case Easing::Linear: break;
        case Easing::InQuad: return Quadratic(t);
        case Easing::OutQuad: return Out(Quadratic, t);
        case Easing::InOutQuad: return InOut(Quadratic, t);
        case Easing::InCubic: return Cubic(t);
        case Easing::OutCubic: return Out(Cubic, t);
        case Easing::InOutCubic: return InOut(Cubic, t);
        case Easing::InSine: return Sine(t);
        case Easing::OutSine: return Out(Sine, t);
        case Easing::InOutSine: return InOut(Sine, t);
        case Easing::InBack: return Back(t);
        case Easing::OutBack: return Out(Back, t);
    }
    return t;
}

float Slope(Vec2 from, Vec2 to) {
    // Two points at the same time make a jump; slope 0 avoids a division by zero there.
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

/// Keys through the points, each with the slopes of the straight lines to its neighbours.
std::vector<Curve::Key> StraightKeys(const std::vector<Vec2>& points) {
    std::vector<Curve::Key> keys;
    for (int i = 0; i < Count(points); ++i) {
        const float in = i > 0 ? Slope(points[i - 1], points[i]) : 0;
        const float out = i + 1 < Count(points) ? Slope(points[i], points[i + 1]) : 0;
        keys.push_back({points[i].x, points[i].y, in, out});
    }
    return keys;
}

}  // namespace

Curve Curve::Linear(const std::vector<Vec2>& points) {
    return Curve(StraightKeys(points));
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
    std::vector<Key> keys = StraightKeys(points);
    for (Key& key : keys) {
        // The harmonic mean never lets a segment overshoot its two keys.
        const float product = key.InSlope * key.OutSlope;
        // Slopes 1 and 3 become 2 * 3 / 4 = 1.5. Slopes of opposite sign, or a flat side, give 0,
        // which levels peaks, dips and both end keys.
        key.InSlope = key.OutSlope = product > 0 ? 2 * product / (key.InSlope + key.OutSlope) : 0;
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (mKeys.empty()) return Ease(mEasing, time);
    // This finds the first key strictly later than the time. Of several keys at one time the last
    // therefore counts, and the span below is never zero.
    const auto next = std::ranges::upper_bound(mKeys, time, {}, &Key::Time);
    if (next == mKeys.begin()) return next->Value;
    const Key& from = *(next - 1);
    if (next == mKeys.end()) return from.Value;

    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rest = 1 - t;
    // The first part blends the values with level ends, the second adds the slopes. Between (0, 0)
    // and (1, 1) with slopes of 1, a quarter of the way gives 0.15625 + 0.09375 = 0.25, a straight
    // line.
    return Lerp(from.Value, next->Value, t * t * (3 - 2 * t)) +
           span * t * rest * (rest * from.OutSlope - t * next->InSlope);
}

}  // namespace quintrel
